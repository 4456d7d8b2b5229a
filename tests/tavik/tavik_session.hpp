// Tavik from its title page, or one of its screens, on a list of answers.
#pragma once

#include <initializer_list>

#include "console/dialects/write_console.hpp"
#include "tavik/shell.hpp"
#include "tests/support/session_run.hpp"

namespace tavik {

// The whole program: the title page's Enter is not among the answers.
inline suite_test::SessionRun TavikRun(std::initializer_list<suite_test::Answer> answers) {
  std::vector<suite_test::Answer> typed{""};
  typed.insert(typed.end(), answers);
  return suite_test::SessionRun(
      [](console::Screen& screen, console::Host& host) {
        console::WriteConsole con(screen, host);
        runTavik(con);
      },
      typed);
}

// One screen of the menu, with a fresh design state.
inline suite_test::SessionRun ScreenRun(ScreenProcedure screen,
                                        std::initializer_list<suite_test::Answer> answers) {
  return suite_test::SessionRun(
      [screen](console::Screen& page, console::Host& host) {
        console::WriteConsole con(page, host);
        DesignState state;
        screen(con, state);
      },
      answers);
}

inline constexpr std::string_view selection = "          Selection: ";

}  // namespace tavik
