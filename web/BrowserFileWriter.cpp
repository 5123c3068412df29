/*
 * Hands each file the program writes to the browser as a download; write keeps only the last part
 * of the path and passes it, with the bytes, to a page script that wraps them in a blob and clicks
 * a temporary link.
 */
#include "web/BrowserFileWriter.h"

#include <emscripten.h>

namespace gaspipe::web {

namespace {

// A name ending in ".csv", in any letter case, is typed text/csv, and every other name
// application/msword; the blob's URL is revoked 60 seconds later.
EM_JS(int, downloadFile, (const char* name, const char* bytes, int length), {
  const content = HEAPU8.slice(bytes, bytes + length);
  const fileName = UTF8ToString(name);
  const type = fileName.toLowerCase().endsWith(".csv") ? "text/csv" : "application/msword";
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([content], {type}));
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  return 1;
});

}  // namespace

// With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is kept;
// "out/r.doc" becomes "r.doc".
bool BrowserFileWriter::write(const std::string& path, std::string_view bytes) {
  // Only the file's own name is offered; the browser chooses the folder.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return downloadFile(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

}  // namespace gaspipe::web
