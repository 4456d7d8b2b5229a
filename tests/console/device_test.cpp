#include "console/device.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/channel.hpp"
#include "tests/support/printer_wait.hpp"
#include "tests/support/process.hpp"
#include "tests/support/test_printer.hpp"

namespace console {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Channel 1 on a printer of the tests' own.
struct OnTestPrinter : ::testing::Test {
  void SetUp() override { channel.setPortFactory(printer.factory()); }
  Screen screen;
  Channel channel{screen};
  TestPrinter printer;
};

TEST_F(OnTestPrinter, LinesGoOutWithCrLfAndWrapAt80) {
  channel.open("LPT1:");
  channel.print("FEED  POINT");
  channel.print("x", tab(10), 64.9f);
  channel.print(std::string(78, '-'), "abcd");
  channel.pageEnd();
  channel.close();
  EXPECT_EQ(printer.paper,
            "FEED  POINT\r\nx         64.9 \r\n" + std::string(78, '-') + "\r\nabcd\r\n\f");
  EXPECT_EQ(printer.devices, std::vector<std::string>{"LPT1:"});
  EXPECT_EQ(screen.rowText(1), "");  // nothing on the screen
}

TEST_F(OnTestPrinter, AFailingPrinterIsRetriedWhereItStopped) {
  printer.off = true;
  std::vector<std::string> errors;
  channel.setErrorHandler([&](const std::string& message) {
    errors.push_back(message);
    printer.off = false;
    printer.room = 5;  // a little paper at a time: lines break off in the middle
    return true;
  });
  channel.open("LPT1:");
  channel.print("line one");
  channel.print("line two");
  channel.pageEnd();
  channel.close();
  EXPECT_EQ(printer.paper, "line one\r\nline two\r\n\f");
  // Each failure reached the handler once, and the printer was opened again after it.
  EXPECT_EQ(errors, (std::vector<std::string>{"printer switched off", "out of paper",
                                              "out of paper", "out of paper", "out of paper"}));
  EXPECT_EQ(printer.opens, 5);
}

TEST_F(OnTestPrinter, GivingUpIsOneEventAndTheNextPrintoutStartsAfresh) {
  printer.room = 4;
  int calls = 0;
  channel.setErrorHandler([&](const std::string&) {
    ++calls;
    return false;
  });
  channel.open("LPT1:");
  EXPECT_THROW(channel.print("one two"), PrintoutAbandoned);
  EXPECT_FALSE(channel.isOpen());
  channel.print("three");  // dropped, without a second event
  channel.pageEnd();
  channel.close();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(printer.paper, "one ");

  printer.room = TestPrinter::endless;
  channel.open("LPT2:");
  channel.print("again");
  channel.close();
  EXPECT_EQ(printer.paper, "one again\r\n");
}

TEST_F(OnTestPrinter, AnErrorNoHandlerTakesStopsWithItsMessage) {
  printer.off = true;
  channel.open("COM2:");
  try {
    channel.print("one");
    FAIL() << "the error was dropped";
  } catch (const DeviceError& error) {
    EXPECT_STREQ(error.what(), "COM2: printer switched off");
  }
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a reader of a FIFO has been sent so far.
std::string drain(int reader) {
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(n));
  return got;
}

// The real devices, on files and FIFOs named by LPT1.
struct RealDevice : ::testing::Test {
  suite_test::TempDir dir;
  void TearDown() override { unsetenv("LPT1"); }
  // LPT1 as a FIFO that nobody reads yet.
  fs::path fifo() {
    fs::path path = dir / "printer";
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    setenv("LPT1", path.c_str(), 1);
    return path;
  }
  // Lines that are more than a FIFO kept small holds.
  static std::string print(Channel& channel) {
    std::string sent;
    for (int i = 0; i < 100; ++i) {
      std::string line = "LINE " + std::to_string(i) + " " + std::string(50, '-');
      channel.print(line);
      sent += line + "\r\n";
    }
    return sent;
  }
};

TEST_F(RealDevice, DeviceNamesMapToPathsOrTheirVariables) {
  unsetenv("LPT1");
  EXPECT_EQ(devicePath("LPT1:"), "/dev/lp0");
  EXPECT_EQ(devicePath("LPT2:"), "/dev/lp1");
  EXPECT_EQ(devicePath("COM1:"), "/dev/ttyS0");
  EXPECT_EQ(devicePath("COM2:"), "/dev/ttyS1");
  EXPECT_EQ(devicePath("LPT3:"), std::nullopt);
  setenv("LPT1", "/tmp/report.txt", 1);
  EXPECT_EQ(devicePath("LPT1:"), "/tmp/report.txt");
}

TEST_F(RealDevice, AFileIsAppendedToAndAMissingFolderSaysSo) {
  fs::path file = dir / "lpt1.txt";
  { std::ofstream(file) << "earlier\r\n"; }
  setenv("LPT1", file.c_str(), 1);
  Screen screen;
  Channel channel(screen);
  channel.open("LPT1:");
  channel.print("FEED  POINT");
  channel.pageEnd();
  channel.close();
  EXPECT_EQ(slurp(file), "earlier\r\nFEED  POINT\r\n\f");

  setenv("LPT1", (dir / "missing" / "out.txt").c_str(), 1);
  Device missing("LPT1:");
  EXPECT_FALSE(missing.open());
  EXPECT_EQ(missing.error(),
            (dir / "missing" / "out.txt").string() + ": No such file or directory");
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(RealDevice, ADeviceNodeIsNeverCreated) {
  unsetenv("LPT2");
  if (fs::exists("/dev/lp1")) GTEST_SKIP() << "this machine has a second printer";
  Device device("LPT2:");
  EXPECT_FALSE(device.open());
  EXPECT_FALSE(fs::exists("/dev/lp1"));
  EXPECT_NE(device.error().find("/dev/lp1"), std::string::npos);
}

// Five seconds, unless a test has shortened the wait for itself: nothing else shortens it.
TEST(PrinterWait, IsFiveSecondsUnlessATestShortensIt) {
  EXPECT_EQ(printerWait(), 5s);
  for (const char* ignored : {"", "0", "-250", "250ms", "x"}) {
    ::setenv("SUITE_PRINTER_WAIT_MS", ignored, 1);
    EXPECT_EQ(printerWait(), 5s) << ignored;
  }
  {
    suite_test::ShortPrinterWait shortened(250ms);
    EXPECT_EQ(printerWait(), 250ms);
  }
  EXPECT_EQ(printerWait(), 5s);
}

// The wait is shortened; the message tells of the real one.
TEST_F(RealDevice, AFifoWithoutAReaderIsNotReadyOnceTheWaitIsOver) {
  suite_test::ShortPrinterWait shortened(100ms);
  fs::path path = fifo();
  int waits = 0;
  Device device("LPT1:", [&] { ++waits; });
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(device.open());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_EQ(device.error(), path.string() + ": printer not ready (no answer in 5 s)");
  EXPECT_GT(waits, 0);  // the host had its say while it waited
}

TEST_F(RealDevice, AFifoWhoseReaderComesDuringTheWaitIsPrintedOn) {
  fs::path path = fifo();
  int reader = -1;
  // The spooler opens its end once the device waits for it.
  Device device("LPT1:", [&] {
    if (reader < 0) reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  });
  ASSERT_TRUE(device.open()) << device.error();
  ASSERT_GE(reader, 0);
  EXPECT_EQ(device.write("report"), 6u);
  EXPECT_EQ(drain(reader), "report");
  ::close(reader);
}

TEST_F(RealDevice, AFifoWhoseReaderStopsIsNotReadyThenGoesOnWhereItStopped) {
  suite_test::ShortPrinterWait shortened(100ms);
  fs::path path = fifo();
  int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  std::string received;
  std::vector<std::string> errors;
  Screen screen;
  Channel channel(screen);
  channel.setErrorHandler([&](const std::string& message) {
    errors.push_back(message);
    received += drain(reader);  // the spooler reads again
    return true;
  });
  channel.open("LPT1:");
  std::string sent = print(channel);
  channel.close();
  received += drain(reader);
  ::close(reader);
  EXPECT_EQ(errors,
            std::vector<std::string>{path.string() + ": printer not ready (no answer in 5 s)"});
  EXPECT_EQ(received, sent);
}

TEST_F(RealDevice, AFilePastTheSizeLimitIsAPrinterError) {
  // The default action of SIGXFSZ would end the test as it would a program, so both
  // ignore it; the limit and the signal are restored however the test ends.
  struct Limited {
    Limited() {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigaction(SIGXFSZ, &ignore, &signal);
      getrlimit(RLIMIT_FSIZE, &limit);
      rlimit small = limit;
      small.rlim_cur = 1000;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    ~Limited() { lift(); }
    void lift() {
      setrlimit(RLIMIT_FSIZE, &limit);
      sigaction(SIGXFSZ, &signal, nullptr);
    }
    struct sigaction signal {};
    rlimit limit{};
  } limited;

  fs::path file = dir / "lpt1.txt";
  setenv("LPT1", file.c_str(), 1);
  std::vector<std::string> errors;
  Screen screen;
  Channel channel(screen);
  channel.setErrorHandler([&](const std::string& message) {
    errors.push_back(message);
    EXPECT_EQ(fs::file_size(file), 1000u);
    limited.lift();  // room made on the disk
    return true;
  });
  channel.open("LPT1:");
  std::string sent = print(channel);
  channel.close();
  EXPECT_EQ(errors, std::vector<std::string>{file.string() + ": File too large"});
  EXPECT_EQ(slurp(file), sent);
}

}  // namespace
}  // namespace console
