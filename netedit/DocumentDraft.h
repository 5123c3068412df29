#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "netedit/NetworkDocument.h"

namespace gaspipe::netedit {

// The document as it is being typed, cells the core would refuse included,
// as a JSON text of its own ({"settings": [...], "sections": [{"cells": [...],
// "extra": [[key, json], ...]}, ...], "nodes": [...], "extra": [...],
// "source_extra": [...]}), so that unfinished work can be kept and taken up
// again. A text of another shape gives nothing.
std::string draftText(const NetworkDocument& document);
std::optional<NetworkDocument> documentOfDraft(std::string_view text);

}  // namespace gaspipe::netedit
