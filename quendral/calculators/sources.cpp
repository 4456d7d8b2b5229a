// Main-menu item 7: three pages of sources of materials. The suppliers are examples; the
// operator's own are best found locally.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::PrintConsole;
using console::tab;

namespace {

// The views refer to string literals, so the tables own nothing and can be constexpr. A supplier
// without a remark has an empty string, and its rows are printed all the same.
struct Supplier {
  std::string_view company, material, telephone;
  std::string_view street, remark;  // a remark or a fax number, on some entries
  std::string_view town;
};

// Each entry takes four rows, so these four take sixteen. A fifth would run past row 24, where
// SeeMore puts its question.
constexpr std::array<Supplier, 4> firstSuppliers = {{
    {"Quellmark Tubing Supply", "Aluminum tubing & rod", "(216) 555-0101", "P.O. Box 0101",
     "FAX (216) 555-0102", "Anytown, OH  00101"},
    {"Varrow Coax & Cable", "Coax, RG-141/U hardline", "(201) 555-0114", "17 Example Lane",
     "Catalog free", "Sampleville, NJ  00102"},
    {"Brisquell Core Products", "Ferrite beads & toroids", "(415) 555-0127", "P.O. Box 0127",
     "FAX (415) 555-0128", "Exampleton, CA  00103"},
    {"Halvard Mast & Boom Co.", "Booms, masts, clamps", "(512) 555-0139", "240 Placeholder Road",
     "", "Fictionburg, TX  00104"},
}};

constexpr std::array<Supplier, 4> moreSuppliers = {{
    {"Ostrel Plastics", "Insulators, nylon, PVC", "(215) 555-0143", "9 Sample Street",
     "Min. order $10", "Anytown, PA  00105"},
    {"Brennick Connector Co.", "Type N & SMA connectors", "(617) 555-0156", "P.O. Box 0156",
     "FAX (617) 555-0157", "Demoville, MA  00106"},
    {"Tamsworth Fasteners", "Stainless nuts & bolts", "(312) 555-0168", "55 Nowhere Avenue", "",
     "Sampleville, IL  00107"},
    {"Wexal Test Equipment", "Dip meters, SWR bridges", "(206) 555-0175", "3 Fiction Court",
     "Catalog $2", "Exampleton, WA  00108"},
}};

// Has no telephone field: the page prints the word "Local" in that column for every row.
struct LocalSource {
  std::string_view source, help;
};

constexpr std::array<LocalSource, 5> localSources = {{
    {"Fellow amateurs", "Advice, surplus parts, test gear"},
    {"Hardware store", "Tubing, rod, nuts and bolts"},
    {"Junk yard", "Aluminum tubing, old antennas"},
    {"Radio club", "Swap meets, test gear on loan"},
    {"Electronics shop", "Connectors, coax, small parts"},
}};

// Entries separated by blank lines, and one after the last.
void PrintSuppliers(PrintConsole& con, std::span<const Supplier> suppliers) {
  for (const Supplier& s : suppliers) {
    // Column 62 serves both the telephone and, one row lower, the remark, so a fax number lines up
    // under the telephone number. Moving one column means moving the other.
    con.print(tab(3), s.company, tab(34), s.material, tab(62), s.telephone);
    con.print(tab(3), s.street, tab(62), s.remark);
    con.print(tab(3), s.town);
    con.print();
  }
}

// Where "see more" leads, or nothing for the next page.
std::optional<Next> SeeMore(PrintConsole& con) {
  con.color(brightWhite, blue);
  con.locate(24, 22);
  std::string answer = con.askText("Do you wish to see more (Y/Q/Menu)");
  // Q and M return at once, with the page still on the screen and bright white still set. Every
  // other answer, an empty one included, counts as yes.
  if (answered(answer, 'Q')) return Next::Termination;
  if (answered(answer, 'M')) return Next::MainMenu;
  return std::nullopt;  // "Menu" in full is not "M"
}

}  // namespace

// Shows the pages in a fixed order, with a question after each. SeeMore can end the sequence after
// the first or second page; the last page has a closing question of its own.
Next SourcesOfMaterials(PrintConsole& con, RunValues&) {
  con.cls();
  con.color(yellow, blue);
  con.print();
  printProgramLine(con, "      Time:  ");
  con.print();
  con.print("              ***** A FEW SOURCES OF MATERIALS FOR ANTENNAS *****");
  con.print();
  con.print("       COMPANY                        MATERIALS                 TEL#");
  con.print(std::string(77, '-'));
  con.print();
  PrintSuppliers(con, firstSuppliers);
  // A value means the operator chose to leave, so it is passed straight back as the next screen;
  // an empty optional lets the next page follow.
  if (std::optional<Next> next = SeeMore(con)) return *next;

  con.print();
  // SeeMore leaves bright white in force, so yellow is set again before the page is cleared and
  // drawn.
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print("      COMPANY                        MATERIAL                     TEL#");
  con.print("  ", std::string(71, '-'));
  con.print();
  PrintSuppliers(con, moreSuppliers);
  if (std::optional<Next> next = SeeMore(con)) return *next;

  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print("      COMPANY                        MATERIAL                    TEL#");
  con.print("  ", std::string(71, '-'));
  // The blank line goes before each row except the first, so five sources take nine rows and no
  // blank trails the last, unlike PrintSuppliers.
  for (size_t i = 0; i < localSources.size(); ++i) {
    if (i > 0) con.print();
    con.print(tab(3), localSources[i].source, tab(30), localSources[i].help, tab(65), "Local");
  }
  con.color(brightWhite, blue);
  con.locate(24, 22);
  std::string answer = con.askText("Do you wish to return to Main Menu (Y/Q) ");
  // Y clears for the menu and Q goes to termination; any other answer gives Next::PlainEnd.
  return mainMenuOrQuit(con, answer, Next::PlainEnd);
}

}  // namespace quendral
