#pragma once

#include "engine/Value.h"

namespace gaspipe {

enum class MessageIcon { None, Question };

// A modal message box with one OK button. The window shows it and waits; the
// command line and the tests record it.
class MessageService {
public:
  virtual ~MessageService() = default;
  // text and caption are Windows-1251.
  virtual void show(const Text& text, const Text& caption, MessageIcon icon) = 0;
};

}  // namespace gaspipe
