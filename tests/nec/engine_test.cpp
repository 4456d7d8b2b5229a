// The engine and the runner: nec2c itself on small decks, and small shell scripts standing in
// for an engine that rejects, crashes, hangs, is killed or writes what cannot be read.
#include "nec/engine.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "nec/figures.hpp"

namespace nec {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A half-wave dipole along y at 299.792458 MHz (a wavelength of 1 m), thin enough for the
// textbook figures.
Deck dipole(double length = 0.5, double radius = 1e-5) {
  Deck deck;
  deck.comments = {"half-wave dipole"};
  int segments = segmentsFor(length, radius, 1);
  deck.wires = {{1, segments, {0, -length / 2, 0}, {0, length / 2, 0}, radius}};
  deck.feed = {1, centreSegment(segments)};
  deck.frequencies = {299.792458};
  deck.patterns = {phiCut(PatternRole::EPlane, 90, 2), thetaCut(PatternRole::HPlane, 0, 2)};
  return deck;
}

bool isRunning(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::size_t close = text.rfind(')');
  if (close == std::string::npos || close + 2 >= text.size()) return false;
  char state = text[close + 2];
  return state != 'Z' && state != 'X';
}

class NecEngine : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "nec-test-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
    options_.temporaryParent = folder_ / "runs";
    fs::create_directory(options_.temporaryParent);
    std::variant<Engine, Fault> found = findEngine();
    ASSERT_TRUE(std::holds_alternative<Engine>(found))
        << describe(std::get<Fault>(found)) << " (the engine tests run nec2c)";
    nec2c_ = std::get<Engine>(found);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A stand-in engine: a shell script run in the deck's folder with nec2c's arguments.
  Engine script(std::string_view name, std::string_view body) {
    fs::path path = folder_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return Engine{path};
  }
  bool noRunsLeft() const { return fs::is_empty(options_.temporaryParent); }

  fs::path folder_;
  RunOptions options_;
  Engine nec2c_;
};

TEST_F(NecEngine, HalfWaveDipoleInFreeSpace) {
  Deck deck = dipole();
  RunResult result = runDeck(nec2c_, deck, options_);
  ASSERT_TRUE(std::holds_alternative<EngineOutput>(result)) << describe(std::get<Fault>(result));
  FrequencyFigures row = figuresOf(deck, std::get<EngineOutput>(result), 73).rows.at(0);
  EXPECT_GE(row.gainDbi, 2.1);
  EXPECT_LE(row.gainDbi, 2.2);
  EXPECT_NEAR(row.gainDbd, 0, 0.05);
  // 73 + j42.5 for an infinitely thin wire; a real one is a little more.
  EXPECT_NEAR(row.impedance.real(), 73, 6);
  EXPECT_NEAR(row.impedance.imag(), 42.5, 3);
  EXPECT_NEAR(*row.eBeamWidth, 78, 1.5);  // the figure-of-eight in the plane of the wire
  EXPECT_FALSE(row.hBeamWidth);           // round in the plane across it
  EXPECT_NEAR(*row.frontToBackDb, 0, 0.01);
  EXPECT_TRUE(noRunsLeft());
}

TEST_F(NecEngine, FindsTheEngineOrSaysWhichPackageItIsIn) {
  std::variant<Engine, Fault> onPath = findEngine(std::nullopt, "/nonexistent:" + folder_.string());
  ASSERT_TRUE(std::holds_alternative<Fault>(onPath));
  EXPECT_EQ(std::get<Fault>(onPath).kind, Fault::Kind::EngineMissing);
  EXPECT_EQ(describe(std::get<Fault>(onPath)),
            "nec2c not found on PATH; install the Debian package nec2c");

  std::ofstream(folder_ / "plain") << "not a program\n";
  for (fs::path given : {folder_ / "missing", folder_ / "plain", folder_})
    EXPECT_EQ(std::get<Fault>(findEngine(given)).kind, Fault::Kind::EngineMissing) << given;

  Engine fake = script("nec2c", "exit 0");
  std::variant<Engine, Fault> found = findEngine(std::nullopt, "/nonexistent:" + folder_.string());
  ASSERT_TRUE(std::holds_alternative<Engine>(found));
  EXPECT_EQ(std::get<Engine>(found).program, fake.program);
}

TEST_F(NecEngine, EveryFaultIsNamedAndLeavesNoFolder) {
  struct Case {
    std::string_view name, body;
    Fault::Kind kind;
    int status;
    std::string_view words;  // in describe()
  } cases[] = {
      {"rejects",
       "printf '  DATA CARD No: 1 XX\\n\\n  FAULTY DATA CARD LABEL' > deck.out; exit 255",
       Fault::Kind::Rejected, 255, "rejected the deck (status 255): FAULTY DATA CARD LABEL"},
      {"complains", "echo 'deck.nec: cannot open' >&2; exit 1", Fault::Kind::Rejected, 1,
       "(status 1): deck.nec: cannot open"},
      {"crashes", "kill -SEGV $$", Fault::Kind::Signalled, 11, "ended by signal 11"},
      {"is-killed", "kill -KILL $$", Fault::Kind::Signalled, 9, "ended by signal 9"},
      {"hangs", "sleep 30", Fault::Kind::TimedOut, 0, "ran past 0.3 s and was killed"},
      {"babbles", "echo 'all is well' > deck.out", Fault::Kind::Unreadable, 0,
       "unreadable: 0 frequency blocks for 1 frequencies"},
      {"writes-nothing", "exit 0", Fault::Kind::Unreadable, 0, "no output file"},
  };
  options_.timeout = 300ms;
  for (const Case& c : cases) {
    RunResult result = runDeck(script(c.name, c.body), dipole(), options_);
    ASSERT_TRUE(std::holds_alternative<Fault>(result)) << c.name;
    const Fault& fault = std::get<Fault>(result);
    EXPECT_EQ(fault.kind, c.kind) << c.name << ": " << describe(fault);
    EXPECT_EQ(fault.status, c.status) << c.name;
    EXPECT_NE(describe(fault).find(c.words), std::string::npos) << describe(fault);
    EXPECT_TRUE(noRunsLeft()) << c.name;
  }
}

TEST_F(NecEngine, ADeckTheEngineRefusesIsRejectedInItsWords) {
  Deck deck = dipole();
  deck.feed = {9, 1};
  RunResult result = runDeck(nec2c_, deck, options_);
  ASSERT_TRUE(std::holds_alternative<Fault>(result));
  EXPECT_EQ(std::get<Fault>(result).kind, Fault::Kind::Rejected);
  EXPECT_EQ(std::get<Fault>(result).detail, "NO SEGMENT HAS AN ITAG OF 9");
  EXPECT_TRUE(noRunsLeft());
}

TEST_F(NecEngine, ResultsComeInTheDecksOrderWhateverOrderTheEnginesEnd) {
  // The first deck's engine ends last, the last deck's first.
  Engine slowFirst = script("slow-first", "sleep $(sed -n 's/^CM wait //p' deck.nec)\nexec " +
                                              nec2c_.program.string() + " \"$@\"");
  std::vector<Deck> decks;
  for (int i = 0; i < 6; ++i) {
    decks.push_back(dipole(0.46 + 0.02 * i));
    decks.back().comments.push_back("wait " + std::to_string(0.05 * (6 - i)));
  }
  std::vector<std::size_t> progress;
  options_.jobs = 6;
  options_.progress = [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, 6u);
    progress.push_back(done);
  };
  std::vector<RunResult> results = runDecks(slowFirst, decks, options_);
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
  options_.progress = nullptr;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    ASSERT_TRUE(std::holds_alternative<EngineOutput>(results[i])) << i;
    RunResult alone = runDeck(nec2c_, decks[i], options_);
    EXPECT_EQ(std::get<EngineOutput>(results[i]).frequencies[0].impedance,
              std::get<EngineOutput>(alone).frequencies[0].impedance)
        << "deck " << i;
  }
  EXPECT_TRUE(noRunsLeft());
}

class NecStop : public NecEngine {
 protected:
  // Each engine writes its own number and its child's, then waits for the child.
  Engine hanging() {
    return script("hangs", "echo $$ >> " + pids().string() + "\nsleep 30 &\necho $! >> " +
                               pids().string() + "\nwait");
  }
  fs::path pids() const { return folder_ / "pids"; }
  // The numbers written whole (a line being written is not one yet).
  std::vector<int> started() const {
    std::ifstream in(pids());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
    std::vector<int> numbers;
    for (int pid; lines >> pid;) numbers.push_back(pid);
    return numbers;
  }
  void expectAllStoppedAndGone(const std::vector<RunResult>& results) {
    for (const RunResult& result : results) {
      ASSERT_TRUE(std::holds_alternative<Fault>(result));
      EXPECT_EQ(std::get<Fault>(result).kind, Fault::Kind::Stopped);
    }
    std::vector<int> pids = started();
    EXPECT_EQ(pids.size(), 8u);  // four engines and their children
    // The engines themselves are collected before the run returns; what they started was
    // killed with them and is gone as soon as the kernel has ended it.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    for (int pid : pids) {
      while (isRunning(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
      EXPECT_FALSE(isRunning(pid)) << pid;
    }
    EXPECT_TRUE(noRunsLeft());
  }
  std::vector<Deck> decks = std::vector<Deck>(6, dipole());
};

TEST_F(NecStop, AStopKillsEveryEngineAndRemovesTheirFolders) {
  options_.jobs = 4;
  options_.stopRequested = [&] { return started().size() == 8; };
  options_.stopPoll = 10ms;
  std::vector<RunResult> results = runDecks(hanging(), decks, options_);
  expectAllStoppedAndGone(results);
}

TEST_F(NecStop, AByteOnTheWakePipeIsSeenAtOnce) {
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_NONBLOCK | O_CLOEXEC), 0);
  std::atomic<bool> stop = false;
  options_.jobs = 4;
  options_.wakeFd = pipe[0];
  options_.stopPoll = std::chrono::minutes(1);
  options_.stopRequested = [&] { return stop.load(); };
  // As a signal handler would: set the flag, then write the byte.
  std::thread signal([&] {
    while (started().size() < 8) std::this_thread::sleep_for(10ms);
    stop = true;
    EXPECT_EQ(::write(pipe[1], "x", 1), 1);
  });
  auto start = std::chrono::steady_clock::now();
  std::vector<RunResult> results = runDecks(hanging(), decks, options_);
  signal.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  expectAllStoppedAndGone(results);
  char byte;
  EXPECT_EQ(::read(pipe[0], &byte, 1), -1);  // the byte was taken off the pipe
  ::close(pipe[0]);
  ::close(pipe[1]);
}

}  // namespace
}  // namespace nec
