/*
 * Checks how the 46 values of the design curve are found, read and refused. parseCurve turns text
 * into values or a problem, loadCurve applies it to the first folder that holds the file, and
 * curveFolders gives the folders in their order of search. Failures come back in the result as a
 * problem, an item number, a detail and a path, so the tests compare those fields. The folder
 * tests work on real files in a temporary folder of their own.
 */
#include "quendral/yagi/curve_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "console/format/format.hpp"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using Problem = CurveFile::Problem;

// The separator goes between items and not after the last, so callers add a closing one where they
// want it: items(3, ",") gives "0.42,0.42,0.42".
std::string items(int count, std::string_view separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? std::string(separator) : "") + "0.42";
  return text;
}

TEST(CurveFile, ShippedFileIsTheLogarithmicTaper) {
  std::ifstream file(fs::path(SUITE_DATA_DIR) / curveFileName);
  std::stringstream text;
  text << file.rdbuf();
  CurveFile curve = parseCurve(text.str());
  ASSERT_EQ(curve.problem, Problem::None);
  for (int i = 1; i <= curveLength; ++i) {
    // At i = 1 the logarithm is 0 and the taper 0.44; at i = 46 the quotient is 1 and the taper
    // 0.40. Both sides are compared as text with four decimals, so the difference between float
    // and double does not matter.
    double taper = 0.44 - 0.04 * std::log(i) / std::log(46.0);
    EXPECT_EQ(console::masked("#.####", curve.values[static_cast<size_t>(i - 1)]),
              console::masked("#.####", taper))
        << i;
  }
}

TEST(CurveFile, Items) {
  // The item number depends on the problem: with too few items it is how many were found, with a
  // bad item its position counted from 1, and detail is then its text. Nothing between two commas
  // is a bad item, but a line end after a comma and blank lines add none. Zero, negative values
  // and values beyond a float, such as 1e99, are bad.
  struct Case {
    std::string text;
    Problem problem;
    int item;
    std::string detail;
  } cases[] = {
      {items(46, "\n") + "\n", Problem::None, 0, ""},
      {items(46, ","), Problem::None, 0, ""},
      {items(46, "\r\n") + "\r\n", Problem::None, 0, ""},
      {items(20, ",\n") + ",\n\n  \n" + items(26, " , "), Problem::None, 0, ""},
      {items(46, "\n") + "\nnot read, -1", Problem::None, 0, ""},  // only 46 items are read
      {items(45, "\n") + "\n", Problem::TooFewItems, 45, ""},
      {"", Problem::TooFewItems, 0, ""},
      {"0.44,,0.43", Problem::BadItem, 2, ""},
      {"0.44\nabc\n", Problem::BadItem, 2, "abc"},
      {items(10, "\n") + "\n0\n", Problem::BadItem, 11, "0"},
      {"-0.44", Problem::BadItem, 1, "-0.44"},
      {"1e99", Problem::BadItem, 1, "1e99"},
  };
  for (const Case& c : cases) {
    CurveFile curve = parseCurve(c.text);
    EXPECT_EQ(curve.problem, c.problem) << c.text;
    EXPECT_EQ(curve.item, c.item) << c.text;
    EXPECT_EQ(curve.detail, c.detail) << c.text;
  }
  // Three items and 43 more make the full 46, so the values can be checked in order across both
  // kinds of separator.
  CurveFile curve = parseCurve("0.44, 0.43\n0.42," + items(43, ","));
  EXPECT_FLOAT_EQ(curve.values[0], 0.44f);
  EXPECT_FLOAT_EQ(curve.values[1], 0.43f);
  EXPECT_FLOAT_EQ(curve.values[2], 0.42f);
}

class CurveFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps tests that run side by side out of each other's folders.
    root = fs::temp_directory_path() /
           ("quendral-curve-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same name can come up again in a later run, so anything left behind by a run that broke
    // off is cleared first.
    fs::remove_all(root);
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
  }
  void TearDown() override { fs::remove_all(root); }
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the curve is loaded.
  void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  fs::path root;
};

TEST_F(CurveFolders, TheFirstFolderHoldingTheFileWins) {
  write(root / "b" / "CURVE-46.DAT", items(46, "\n"));
  CurveFile curve = loadCurve({root / "a", root / "b"});
  EXPECT_EQ(curve.problem, Problem::None);
  EXPECT_EQ(curve.path, root / "b" / "CURVE-46.DAT");

  // A bad file is reported, not passed over for a good one further on.
  write(root / "a" / "CURVE-46.DAT", "0.44\n");
  curve = loadCurve({root / "a", root / "b"});
  EXPECT_EQ(curve.problem, Problem::TooFewItems);
  EXPECT_EQ(curve.path, root / "a" / "CURVE-46.DAT");
}

TEST_F(CurveFolders, MissingAndUnreadable) {
  EXPECT_EQ(loadCurve({root / "a", root / "b"}).problem, Problem::NotFound);
  // A folder with the file's name counts as found but unreadable, and its path is still reported.
  fs::create_directory(root / "a" / "CURVE-46.DAT");
  CurveFile curve = loadCurve({root / "a"});
  EXPECT_EQ(curve.problem, Problem::Unreadable);
  EXPECT_EQ(curve.path, root / "a" / "CURVE-46.DAT");
}

// Files a curve cannot come from: none is read, and none can hold the design up.
TEST_F(CurveFolders, OnlyARegularFileOfACurvesSizeIsRead) {
  fs::path file = root / "a" / "CURVE-46.DAT";
  // The 46 items are complete in 230 bytes and the rest is blanks, so size alone decides the last
  // two cases: 230 bytes over the limit is refused, exactly the limit is accepted.
  const std::string padded = items(46, "\n") + "\n";
  struct Case {
    const char* name;
    // All cases use the same path, so each file is made only when its turn comes. Opening a pipe
    // that has no writer can block and /dev/zero never ends, so reading either could hang the
    // test. The link is judged by what it points to.
    std::function<void()> make;
    Problem problem;
    std::string detail;
  } cases[] = {
      {"pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, Problem::NotRegular, "a pipe"},
      {"link to a device", [&] { fs::create_symlink("/dev/zero", file); }, Problem::NotRegular,
       "a device"},
      {"over 64 KiB", [&] { write(file, padded + std::string(maxCurveBytes, ' ')); },
       Problem::TooLarge, ""},
      {"64 KiB", [&] { write(file, padded + std::string(maxCurveBytes - padded.size(), ' ')); },
       Problem::None, ""},
  };
  for (const Case& c : cases) {
    // Removing a link takes away the link and not its target, and a path that does not exist yet
    // is no error.
    fs::remove(file);
    c.make();
    CurveFile curve = loadCurve({root / "a"});
    EXPECT_EQ(curve.problem, c.problem) << c.name;
    EXPECT_EQ(curve.detail, c.detail) << c.name;
    EXPECT_EQ(curve.path, file) << c.name;
  }
}

TEST(CurveFile, LookedForHereThenBesideTheProgramThenInItsDataFolder) {
  std::vector<fs::path> folders = curveFolders();
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0], fs::current_path());
  // On Linux this link names the running executable, here the test program itself.
  fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(folders[1], bin);
  // The path is shortened as text only, so the folder need not exist:
  // /x/bin/../share/antenna-suite becomes /x/share/antenna-suite.
  EXPECT_EQ(folders[2], (bin / ".." / "share" / "antenna-suite").lexically_normal());
  // The build puts a copy beside the executables (the tests are built there too).
  EXPECT_EQ(loadCurve({folders[1]}).problem, Problem::None);
}

}  // namespace
}  // namespace quendral
