// The wavelength table, the check-out procedure and the sources of materials.
#include <gtest/gtest.h>

#include <regex>

#include "quendral/calculators/calculators.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

const std::string wavelengthQuestion =
    "                Do you wish to return to Main Menu <Y/Q>  ?";
const std::string checkOutQuestion =
    "            Do you wish to return to the Main Menu   <Y/Q>  ?";

// Nineteen lines and more below four blank ones: the page has scrolled up by four rows.
TEST(WavelengthTable, SevenBandRows) {
  // No answers are given, so the run stops at the table's own question and leaves that page to be
  // checked.
  FeatureRun r(WavelengthTable, {});
  const console::Screen& page = r.asking(wavelengthQuestion);
  const char* const rows[] = {
      "",
      "",
      programLineTwoBlanks.c_str(),
      "",
      "",
      "                     ***** LAMBDA (Wavelength) *****",
      "",
      "                   For VHF/UHF & Microwave Frequencies",
      "",
      "                  Lambda (mm) = 299792.458# / Freq (Mhz)",
      "",
      "",
      "                  FREQ                MM             INCHES",
      "             ------------------------------------------------",
      "",
      "                  50 Mhz           5995.85          236.057",
      "                 144 Mhz           2081.89           81.964",
      "                 222 Mhz           1350.42           53.166",
      "                 432 Mhz            693.96           27.321",
      "                 903 Mhz            332.00           13.071",
      "                1296 Mhz            231.32            9.107",
      "                2304 Mhz            130.12            5.123",
      "",
      "",
      wavelengthQuestion.c_str(),
  };
  // Rows count from 1 and the array from 0, so the array needs exactly 25 entries, blank rows
  // included. The figures follow the printed formula: 299792.458 / 144 gives 2081.89 mm, and that
  // over 25.4 gives 81.964 inches.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(page.rowText(row), rows[row - 1]) << row;
  // The arguments are row, then column: this is the middle digit of 903, and the next check takes
  // the first letter of the question.
  EXPECT_EQ(page.at(20, 19).fg, 14);
  EXPECT_EQ(page.at(25, 17).fg, 15);
}

TEST(CheckOutProcedure, SeventeenLinesThenTheQuestionOnRow25) {
  FeatureRun r(CheckOutProcedure, {});
  const console::Screen& page = r.asking(checkOutQuestion);
  EXPECT_EQ(page.rowText(3), programLine);
  EXPECT_EQ(page.rowText(5), "                         ***** CHECK OUT PROCEDURE *****");
  EXPECT_EQ(page.rowText(6), "");
  // Each paragraph's first line is indented by five blanks, the others not at all.
  for (int row = 7; row <= 23; ++row) {
    // The paragraphs take 7, 4 and 6 lines, seventeen in all. An empty row has no first non-blank
    // character and gives npos, so this also fails if one of these rows is blank.
    bool first = row == 7 || row == 14 || row == 18;
    EXPECT_EQ(page.rowText(row).find_first_not_of(' '), first ? 5u : 0u) << row;
  }
  EXPECT_EQ(page.rowText(24), "");
  EXPECT_EQ(page.rowText(25), checkOutQuestion);
  EXPECT_EQ(page.at(25, 13).fg, 15);
}

const std::string seeMore = at(22, "Do you wish to see more (Y/Q/Menu)?");
const std::string sourcesReturn = at(22, "Do you wish to return to Main Menu (Y/Q) ?");

// Company from column 3, material from 34, telephone from 62.
void expectSupplierRow(const std::string& row) {
  // Index 61, which is column 62, is read below, so a shorter row must stop here. The assertion
  // leaves only this helper; the calling test goes on to its next row.
  ASSERT_GE(row.size(), 62u) << row;
  EXPECT_EQ(row.substr(0, 2), "  ") << row;
  EXPECT_NE(row[2], ' ') << row;
  // The blank just before a column shows that the entry to its left has not run into it.
  EXPECT_EQ(row[32], ' ') << row;
  EXPECT_NE(row[33], ' ') << row;
  EXPECT_EQ(row[60], ' ') << row;
  EXPECT_NE(row[61], ' ') << row;
  EXPECT_NE(row.find("555-01"), std::string::npos) << row;
}

TEST(SourcesOfMaterials, ThreePages) {
  // The first answer leads to the second page and "Menu" to the third, whose own question stays
  // unanswered.
  FeatureRun r(SourcesOfMaterials, {"y", "Menu"});
  ASSERT_EQ(r.run.pages().size(), 3u);

  const console::Screen& first = r.asking(seeMore);
  EXPECT_EQ(first.rowText(2), programLineTwoBlanks);
  EXPECT_EQ(first.rowText(4), "              ***** A FEW SOURCES OF MATERIALS FOR ANTENNAS *****");
  EXPECT_EQ(first.rowText(6),
            "       COMPANY                        MATERIALS                 TEL#");
  EXPECT_EQ(first.rowText(7), std::string(77, '-'));
  for (int row : {9, 13, 17, 21}) {
    expectSupplierRow(first.rowText(row));
    EXPECT_NE(first.rowText(row + 2), "") << row;  // the town
    // A supplier takes four rows, the last of them blank. For the one at row 21 that would be row
    // 24, which holds the question, so it is left out.
    if (row < 21) {
      EXPECT_EQ(first.rowText(row + 3), "") << row;
    }
  }
  EXPECT_EQ(first.rowText(24), seeMore);
  EXPECT_EQ(first.at(24, 22).fg, 15);

  const console::Screen& second = r.asking(seeMore, 1);
  EXPECT_EQ(second.rowText(2),
            "      COMPANY                        MATERIAL                     TEL#");
  // From here on the rule is 71 dashes starting at column 3, where the first page has 77 starting
  // at column 1.
  EXPECT_EQ(second.rowText(3), "  " + std::string(71, '-'));
  for (int row : {5, 9, 13, 17}) {
    expectSupplierRow(second.rowText(row));
    EXPECT_EQ(second.rowText(row + 3), "") << row;
  }
  EXPECT_EQ(second.rowText(24), seeMore);
  EXPECT_EQ(second.at(5, 3).fg, 14);

  const console::Screen& third = r.asking(sourcesReturn);
  EXPECT_EQ(third.rowText(2),
            "      COMPANY                        MATERIAL                    TEL#");
  EXPECT_EQ(third.rowText(3), "  " + std::string(71, '-'));
  // Five one-line entries stand on the even rows 4 to 12 with blank rows between them.
  for (int row = 4; row <= 12; ++row) {
    std::string text = third.rowText(row);
    if (row % 2 == 1) {
      EXPECT_EQ(text, "") << row;
      continue;
    }
    // The exact length has to hold before the row is indexed: " Local" fills indexes 63 to 68,
    // where the other pages have a telephone number. Materials start at column 30 here, not 34.
    ASSERT_EQ(text.size(), 69u) << text;
    EXPECT_NE(text[2], ' ') << text;
    EXPECT_NE(text[29], ' ') << text;
    EXPECT_EQ(text.substr(63), " Local") << text;
  }
  EXPECT_EQ(third.rowText(24), sourcesReturn);
}

// Every telephone and fax number is in the range kept for fiction: 555-0100 to 555-0199
// under an area code of its own state, never a toll-free one (8xx), where 555 numbers are
// given out.
TEST(SourcesOfMaterials, NumbersAreFictional) {
  FeatureRun r(SourcesOfMaterials, {"y"});
  ASSERT_EQ(r.run.pages().size(), 2u);
  // The wide pattern finds anything shaped like a telephone number and the narrow one judges it,
  // so a number outside the range is reported and not overlooked. For example (800) 555-0123 is
  // found by the first and rejected by the second, because [2-79] means 2 to 7 or 9.
  const std::regex number(R"(\(\d{3}\) \d{3}-\d{4})");
  const std::regex fictional(R"(\([2-79]\d{2}\) 555-01\d{2})");
  int numbers = 0;
  for (const console::Screen& page : r.run.pages())
    for (int row = 1; row <= 25; ++row) {
      std::string text = page.rowText(row);
      // The iterator refers to the characters of text, so the row must be a named variable that
      // outlives the loop. The default-constructed end marks that there are no more matches.
      for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        ++numbers;
        EXPECT_TRUE(std::regex_match(it->str(), fictional)) << it->str();
      }
    }
  // Without this count the test would pass on pages where no number was found at all. The eight
  // telephones are four suppliers on each of the two pages.
  EXPECT_EQ(numbers, 11);  // eight telephones, three faxes
}

}  // namespace
}  // namespace quendral
