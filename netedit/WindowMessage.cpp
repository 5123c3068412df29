#include "netedit/WindowMessage.h"

namespace gaspipe::netedit {

std::string windowMessageText(const network::NetworkMessage& message) {
  // The column takes «сталь» and «полиэтилен» as well as the file's keywords.
  if (message.kind == network::MessageKind::MustBeMaterial) return "должно быть «сталь» или «полиэтилен»";
  return network::renderMessageText(message, network::Language::Russian);
}

}  // namespace gaspipe::netedit
