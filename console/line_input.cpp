/*
 * Runs the exchange for one typed line: each key from the host goes to the LineEditor, whose
 * result decides what the screen shows and when the loop ends. An exception from readKey() drops
 * the text.
 */
#include "console/line_input.hpp"

#include "console/keys.hpp"
#include "console/utf8.hpp"

namespace console {

std::string readLine(Screen& screen, Host& host, size_t limit, bool escapeClears) {
  LineEditor editor(limit, escapeClears);
  host.awaitInput();
  for (;;) {
    Key key = host.readKey();
    switch (editor.handle(key)) {
      case LineEditor::Result::Inserted:
        screen.put(editor.text().back());
        break;
      case LineEditor::Result::Erased:
        for (size_t i = 0; i < editor.erased(); ++i) {
          screen.backspace();
          // The blank wipes the character; locate() then returns to where backspace() left the
          // cursor.
          int row = screen.row(), column = screen.column();
          screen.put(U' ');
          screen.locate(row, column);
        }
        break;
      case LineEditor::Result::Done:
        screen.newLine();
        host.present();
        return encodeUtf8(editor.text());
      case LineEditor::Result::Ignored:
        continue;
    }
    host.present();
  }
}

}  // namespace console
