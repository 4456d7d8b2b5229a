// A program, or one of its screens, run on a list of answers with the page kept each time it
// waited for input: tests find a page by the question it asks and compare it whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/input/host.hpp"
#include "console/screen/screen.hpp"
#include "tests/support/script_host.hpp"

namespace suite_test {

// One answer as the user types it: a line ended by Enter, or, made by key(), keys alone
// (a single-key question takes no Enter).
struct Answer {
  Answer(const char* line) : typed(std::string(line) + "\n") {}
  Answer(std::string_view line) : typed(std::string(line) + "\n") {}
  std::string typed;
};

inline Answer key(std::string_view keys) {
  Answer answer("");
  answer.typed = keys;
  return answer;
}

// A golden page: its rows from row 1, each ended by a newline, up to its last row that is
// not blank; the blank rows below are added, as Screen::text() has them.
inline std::string page(std::string_view rows) {
  std::string text(rows);
  while (std::count(text.begin(), text.end(), '\n') < console::Screen::height) text += '\n';
  return text;
}

class SessionRun {
 public:
  using Body = std::function<void(console::Screen&, console::Host&)>;

  SessionRun(const Body& body, std::initializer_list<Answer> answers,
             int textRows = console::Screen::height)
      : SessionRun(body, std::vector<Answer>(answers), textRows) {}
  SessionRun(const Body& body, const std::vector<Answer>& answers,
             int textRows = console::Screen::height)
      : screen(textRows), host(screen, joined(answers)) {
    try {
      body(screen, host);
      ended = true;
    } catch (const console::SessionEnd& end) {
      if (end.reason != console::SessionEnd::EndOfInput) throw;
    }
  }

  // The host keeps the page it shows: a run stays where it was made.
  SessionRun(const SessionRun&) = delete;
  SessionRun& operator=(const SessionRun&) = delete;

  // The page at the `nth` wait (from 0) whose cursor row holds `question`.
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    for (const console::Screen& page : host.pages())
      if (page.rowText(page.row()).find(question) != std::string::npos && nth-- == 0) return page;
    ADD_FAILURE() << "no page asks \"" << question << "\"; the last one:\n" << screen.text();
    return screen;
  }
  // Whether some page asked `question`.
  bool asked(std::string_view question) const {
    for (const console::Screen& page : host.pages())
      if (page.rowText(page.row()).find(question) != std::string::npos) return true;
    return false;
  }
  const std::vector<console::Screen>& pages() const { return host.pages(); }
  int tones() const { return static_cast<int>(host.tones().size()); }
  int bells() const { return host.bells(); }

  console::Screen screen;  // as the run left it
  console::ScriptHost host;
  bool ended = false;  // by itself, not because the answers ran out

 private:
  static std::string joined(const std::vector<Answer>& answers) {
    std::string typed;
    for (const Answer& answer : answers) typed += answer.typed;
    return typed;
  }
};

}  // namespace suite_test
