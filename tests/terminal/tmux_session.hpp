// A program on a real terminal: a detached tmux session on a private server, typed into
// with send-keys and read with capture-pane. The commands go through one client in control
// mode, which also tells when the pane has written something. The server goes with the
// object.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/process.hpp"

namespace suite_test {

class TmuxSession {
 public:
  // Runs `command` (a line for sh) in a pane of `columns` x `rows`; the pane's TERM is the
  // one tmux sets. The server's socket lives in `dir`. When the command is a recordedRun in
  // `dir`, every wait on the page also waits for its program to stop (see waitForScreen).
  TmuxSession(const TempDir& dir, const std::string& command, int columns = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Typed as it stands (no key names).
  void type(std::string_view text);
  // Keys by tmux name: "Enter", "Escape", "BSpace", "Up", "F1", "C-c", "C-d", "C-z".
  void press(std::string_view key);
  void resize(int columns, int rows);

  // The page as text, trailing blanks removed; with colours as SGR escape sequences.
  std::string screen() const;
  std::string screenWithColours() const;
  // One line of the page (from 1), as screen() shows it.
  std::string line(int row) const;
  // The same with its trailing blanks, up to the last cell that is not a blank in the
  // terminal's own colours: "" for a row the program left alone.
  std::string paintedLine(int row) const;
  // Column and row of the cursor, from 1.
  std::pair<int, int> cursor() const;
  // The pane's size as tmux sees it.
  std::pair<int, int> size() const;
  // Whether the pane shows the alternate screen.
  bool alternateScreen() const;
  // The pane's terminal device, for writing to it as another process would.
  std::string paneTty() const;

  // Looks at the page until `text` (less any blanks at its end) shows, or `condition` holds,
  // again each time the pane writes; false when the time is up. Under a recordedRun it holds
  // on the page as the program left it when it stopped: asleep other than in a write to the
  // terminal (a wait for a key or for a printer), or ended, with all it wrote on the pane.
  bool waitFor(std::string_view text,
               std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
  bool waitForScreen(const std::function<bool(const std::string&)>& condition,
                     std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
  // Waits until the program `pid` on the pane sleeps in its wait for a key with every key
  // typed read, and the pane shows all that it wrote before: a page taken then is whole.
  bool waitUntilWaiting(int pid,
                        std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;

 private:
  using Clock = std::chrono::steady_clock;
  // One command through the control client: what it writes, or an exception when it fails.
  std::string tmux(const std::vector<std::string>& arguments) const;
  // The control client's next line, or nothing once it has ended or `until` has passed.
  std::optional<std::string> nextLine(Clock::time_point until) const;
  // Takes a notification: whether the pane wrote, whether the client is on its way out.
  void note(std::string_view line) const;
  // Returns once the pane has written since it last looked, or `until` has come.
  void awaitOutput(Clock::time_point until) const;
  // Once the program of a recordedRun (if any) has stopped, whether the pane shows all that
  // was written to the terminal before.
  bool settled(Clock::time_point until) const;
  // Whether the pane comes to show all that was written to its terminal so far.
  bool showsAllWritten(Clock::time_point until) const;

  std::filesystem::path socket_;
  std::filesystem::path pidFile_;  // where a recordedRun notes its program's pid
  int client_ = -1;                // the control client's process
  int commands_ = -1;              // its standard input
  mutable int replies_ = -1;       // its standard output, closed once it has ended
  mutable std::string unread_;     // read from it, not yet a whole line
  mutable bool wrote_ = false;     // the pane wrote since it was last looked at
  mutable bool ended_ = false;     // the client has ended or is ending
  mutable int marks_ = 0;
};

// How a piece of text shows: ANSI colour numbers (0-7, 8-15 bright, -1 the terminal's
// default) and attributes, read from the SGR sequences of screenWithColours().
struct Style {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool operator==(const Style&) const = default;
};
// For test failures: declared with Style, so that every test prints it alike.
void PrintTo(const Style& style, std::ostream* out);
// The style of the first character of `text` where it first shows; nothing if it does not.
std::optional<Style> styleOf(std::string_view colouredScreen, std::string_view text);
// Every style that shows in the capture, blanks included, each once.
std::vector<Style> stylesShown(std::string_view colouredScreen);

// A sh script that runs a program on the terminal and records, in `dir`, the terminal's
// `stty -g` before ("stty-before") and after ("stty-after"), the program's pid ("pid"), its
// standard error ("stderr") and its exit status as sh reports it ("status": 128 + n for
// signal n). Then it asks "shell> " and keeps the answer in "reply".
std::string recordedRun(const TempDir& dir, const std::filesystem::path& program,
                        const std::string& environment = "");

}  // namespace suite_test
