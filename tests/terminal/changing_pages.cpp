// Shows the pages of changing_pages.hpp that its arguments name (changing_pages 0 1 0 ...),
// the next at each key, and ends at the key after the last.
#include "tests/terminal/changing_pages.hpp"

#include <cstdlib>
#include <vector>

#include "console/host/program.hpp"

int main(int argc, char** argv) {
  std::vector<int> shown;
  for (int i = 1; i < argc; ++i) {
    int page = std::atoi(argv[i]);
    if (page < 0 || page >= changing_pages::pages) return 2;
    shown.push_back(page);
  }
  return console::runProgram("changing_pages", console::Screen::height,
                             [&](console::Screen& screen, console::Host& host) {
                               for (int page : shown) {
                                 changing_pages::draw(screen, page);
                                 host.awaitInput();
                                 host.readKey();
                               }
                               return console::Ending::Normal;
                             });
}
