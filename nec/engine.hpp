// Running a NEC-2 engine (nec2c) on decks: each in a private temporary folder that is always
// removed, with a bounded wait, as many at once as there are jobs, with the results in the
// order of the decks whatever order the engines end in. Every way a run can fail is a Fault
// naming it; no run that failed gives figures.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nec/deck.hpp"
#include "nec/output.hpp"

namespace nec {

// The engine's program name, and the Debian package that installs it.
inline constexpr std::string_view engineName = "nec2c";
inline constexpr std::string_view enginePackage = "nec2c";

struct Fault {
  enum class Kind {
    EngineMissing,  // not found on PATH, or the path given is no program that can be run
    Rejected,       // the engine refused the deck: it ended with a failure status
    Signalled,      // the engine crashed or was killed by a signal not of ours
    TimedOut,       // it ran past the bounded wait and was killed
    Unreadable,     // it ended well but its output does not read as a NEC-2 output
    Stopped,        // the run was stopped before this deck was done
    System,         // the temporary folder or the engine could not be set up
  };
  Kind kind = Kind::System;
  std::string detail;  // the engine's own last words, the reason, or the system's error
  int status = 0;      // Rejected: the exit status; Signalled: the signal
};

// One line: "nec2c rejected the deck (status 255): NO SEGMENT HAS AN ITAG OF 1",
// "nec2c was ended by signal 11 (Segmentation fault)", "nec2c ran past 120 s and was killed".
std::string describe(const Fault& fault);

struct Engine {
  std::filesystem::path program;
};

// The engine at `given` when one is given (it must be a file that can be executed), else
// nec2c on PATH; a missing one is an EngineMissing fault.
std::variant<Engine, Fault> findEngine(const std::optional<std::filesystem::path>& given = {},
                                       std::string_view path = {});

using RunResult = std::variant<EngineOutput, Fault>;

struct RunOptions {
  // Engines running at once; 0 for the number of cores.
  unsigned jobs = 0;
  // The longest an engine may run before it is killed and its deck timed out.
  std::chrono::milliseconds timeout = std::chrono::minutes(2);
  // Where the private folders are made; empty for the system's temporary folder.
  std::filesystem::path temporaryParent;
  // After each deck is done (or has failed): how many are done, of how many.
  std::function<void(std::size_t done, std::size_t total)> progress;
  // Asked between waits: true stops the run. Every engine still running is killed and its
  // folder removed, and the decks not done are Stopped. A signal handler that sets a flag
  // fits here; with a self-pipe that it writes to as `wakeFd`, the stop is seen at once
  // (what is on the pipe is read off it), else within `stopPoll`. A signal also cuts the wait
  // short by itself when its handler was installed without SA_RESTART. With the console's
  // signal handling: stopRequested = [] { return console::signals::terminating() != 0; } and
  // wakeFd = console::signals::wakeFd().
  std::function<bool()> stopRequested;
  int wakeFd = -1;
  std::chrono::milliseconds stopPoll{50};
};

// The output of each deck, read and checked against it, in the decks' order.
std::vector<RunResult> runDecks(const Engine& engine, std::span<const Deck> decks,
                                const RunOptions& options = {});
RunResult runDeck(const Engine& engine, const Deck& deck, const RunOptions& options = {});

}  // namespace nec
