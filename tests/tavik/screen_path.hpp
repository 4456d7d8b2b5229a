// The way a run went, one entry per wait: "title | question", the page's title row (row 4)
// and the question on the cursor row, leading blanks dropped; the question alone on pages
// with no title there (the title page, the main menu).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/session_run.hpp"

namespace tavik {

inline std::vector<std::string> screenPath(const suite_test::SessionRun& run) {
  auto trimmed = [](std::string text) { return text.erase(0, text.find_first_not_of(' ')); };
  std::vector<std::string> path;
  for (const console::Screen& page : run.pages()) {
    std::string title = trimmed(page.rowText(4)), question = trimmed(page.rowText(page.row()));
    path.push_back(title.empty() ? question : title + " | " + question);
  }
  return path;
}

}  // namespace tavik
