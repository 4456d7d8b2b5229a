#include "console/device.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/channel.hpp"

namespace console {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Printer : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("suite-device-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    unsetenv("LPT1");
    fs::remove_all(dir);
  }
};

TEST_F(Printer, DeviceNamesMapToPathsOrTheirVariables) {
  unsetenv("LPT1");
  EXPECT_EQ(devicePath("LPT1:"), "/dev/lp0");
  EXPECT_EQ(devicePath("LPT2:"), "/dev/lp1");
  EXPECT_EQ(devicePath("COM1:"), "/dev/ttyS0");
  EXPECT_EQ(devicePath("COM2:"), "/dev/ttyS1");
  EXPECT_EQ(devicePath("LPT3:"), std::nullopt);
  setenv("LPT1", "/tmp/report.txt", 1);
  EXPECT_EQ(devicePath("LPT1:"), "/tmp/report.txt");
}

TEST_F(Printer, LinesGoOutWithCrLfAndAppendToAFile) {
  fs::path file = dir / "lpt1.txt";
  { std::ofstream(file) << "earlier\r\n"; }
  setenv("LPT1", file.c_str(), 1);
  Screen screen;
  Channel channel(screen);
  channel.open("LPT1:");
  channel.print("FEED  POINT");
  channel.print("x", tab(10), 64.9f);
  channel.pageEnd();
  channel.close();
  EXPECT_EQ(slurp(file), "earlier\r\nFEED  POINT\r\nx         64.9 \r\n\f");
  EXPECT_EQ(screen.rowText(1), "");  // nothing on the screen
}

TEST_F(Printer, APrinterLineWrapsAt80) {
  fs::path file = dir / "wide.txt";
  setenv("LPT1", file.c_str(), 1);
  Screen screen;
  Channel channel(screen);
  channel.open("LPT1:");
  channel.print(std::string(78, '-'), "abcd");
  channel.close();
  EXPECT_EQ(slurp(file), std::string(78, '-') + "\r\nabcd\r\n");
}

TEST_F(Printer, AFailedDeviceIsRetriedWithoutLossOrDoubling) {
  fs::path file = dir / "later" / "out.txt";  // its folder does not exist yet
  setenv("LPT1", file.c_str(), 1);
  Screen screen;
  Channel channel(screen);
  std::vector<std::string> errors;
  channel.setErrorHandler([&](const std::string& message) {
    errors.push_back(message);
    if (errors.size() == 2) fs::create_directories(file.parent_path());  // printer turned on
    return true;
  });
  channel.open("LPT1:");
  channel.print("line one");
  channel.print("line two");
  channel.close();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("No such file or directory"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(file.string()), std::string::npos);
  EXPECT_EQ(slurp(file), "line one\r\nline two\r\n");
  EXPECT_FALSE(channel.abandoned());
}

TEST_F(Printer, AnAbandonedPrintoutDropsTheRest) {
  setenv("LPT1", (dir / "missing" / "out.txt").c_str(), 1);
  Screen screen;
  Channel channel(screen);
  int calls = 0;
  channel.setErrorHandler([&](const std::string&) {
    ++calls;
    return false;
  });
  channel.open("LPT1:");
  channel.print("one");
  channel.print("two");
  EXPECT_TRUE(channel.abandoned());
  EXPECT_EQ(calls, 1);
  channel.close();
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(Printer, AnErrorNoHandlerTakesStopsWithItsMessage) {
  setenv("LPT1", (dir / "missing" / "out.txt").c_str(), 1);
  Screen screen;
  Channel channel(screen);
  channel.open("LPT1:");
  try {
    channel.print("one");
    FAIL() << "the error was dropped";
  } catch (const DeviceError& error) {
    EXPECT_EQ(std::string(error.what()),
              "LPT1: " + (dir / "missing" / "out.txt").string() + ": No such file or directory");
  }
}

TEST_F(Printer, ADeviceNodeIsNeverCreated) {
  unsetenv("LPT2");
  if (fs::exists("/dev/lp1")) GTEST_SKIP() << "this machine has a second printer";
  Device device("LPT2:");
  EXPECT_FALSE(device.write("x"));
  EXPECT_FALSE(fs::exists("/dev/lp1"));
  EXPECT_NE(device.error().find("/dev/lp1"), std::string::npos);
}

}  // namespace
}  // namespace console
