/*
 * Builds a two-column grid of captioned setting fields from settingFields(): combo boxes for the
 * category and the method, and line edits for the rest. Each field sends its value to the session
 * as an edit. The widgets are stored by their Setting value in m_fields and m_captions, so refresh
 * can reach them by setting. Refresh reads every value, caption, placeholder and hint back from
 * the session's editor. The constructor ends with refresh, so the fields match the editor before
 * they are first shown.
 */
#include "netedit/qt/NetworkSettingsPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "netedit/ResultColours.h"
#include "report/NetworkFigures.h"
#include "ui/qt/FieldColours.h"

namespace gaspipe::netedit {
namespace {

// The method list's entries in the network file's words.
constexpr std::array<const char*, 2> kMethodKeys = {"program", "code"};

// The size is passed explicitly because a string_view need not end in a terminating zero.
QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Only these two settings are chosen from fixed lists; every other setting is typed as free text.
bool isList(Setting setting) { return setting == Setting::Category || setting == Setting::Method; }

}  // namespace

NetworkSettingsPanel::NetworkSettingsPanel(NetworkEditSession& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
  setObjectName(QStringLiteral("networkSettings"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  const auto fields = settingFields();
  // Two columns of captions and fields, the lists first.
  const int half = static_cast<int>(fields.size() + 1) / 2;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const SettingField& field = fields[i];
    QWidget* widget;
    if (isList(field.setting)) {
      auto* box = new QComboBox(this);
      // The entries come from the report's caption lists, so a combo index is a position in those
      // lists; refresh relies on the same numbering.
      const auto captions = field.setting == Setting::Category ? report::categoryCaptions() : report::methodCaptions();
      for (std::string_view caption : captions) box->addItem(textOf(caption));
      // As narrow as a short entry when room is short, so that the captions
      // with their units keep one line; the list still shows each in full.
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(16);
      const Setting setting = field.setting;
      // activated fires only on a user's choice, not on setCurrentIndex, so refresh does not echo
      // an edit back. The category is stored as its index in digits, e.g. index 2 becomes "2". The
      // method is stored as the key at that index in kMethodKeys, e.g. index 1 becomes "code".
      connect(box, &QComboBox::activated, this, [this, setting](int index) {
        const std::string text =
            setting == Setting::Category ? std::to_string(index) : std::string(kMethodKeys.at(index));
        m_session.edit([&](NetworkEditor& editor) { editor.setSetting(setting, text); });
      });
      widget = box;
    } else {
      auto* edit = new QLineEdit(this);
      const Setting setting = field.setting;
      // editingFinished comes on Return or when focus leaves. The text is sent as typed, and the
      // editor decides whether to refuse it.
      connect(edit, &QLineEdit::editingFinished, this, [this, edit, setting] {
        const std::string text = edit->text().toStdString();
        m_session.edit([&](NetworkEditor& editor) { editor.setSetting(setting, text); });
      });
      widget = edit;
    }
    widget->setObjectName(textOf(field.key));
    auto* caption = new QLabel(QString::fromStdString(m_session.editor().settingCaption(field.setting)), this);
    // The buddy lets the caption's mnemonic move focus to the field. The accessible name is kept
    // in step with the caption by refresh.
    caption->setBuddy(widget);
    widget->setAccessibleName(caption->text());
    // With five fields, half is 3. Fields 0 to 2 fill rows 0 to 2 of columns 0 and 1, and fields 3
    // and 4 fill rows 0 and 1 of columns 2 and 3. Rounding up puts the odd field in the left pair.
    const int row = static_cast<int>(i) % half;
    const int column = static_cast<int>(i) / half * 2;
    grid->addWidget(caption, row, column);
    grid->addWidget(widget, row, column + 1);
    // The arrays are indexed by the setting's enum value and sized kSettingCount, so each setting
    // has one slot.
    m_fields[static_cast<std::size_t>(field.setting)] = widget;
    m_captions[static_cast<std::size_t>(field.setting)] = caption;
  }
  // Only the field columns 1 and 3 take extra width; the captions keep their natural width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  refresh();
}

// qobject_cast yields null when the field is the other kind, and refresh uses that to choose its
// branch.
QComboBox* NetworkSettingsPanel::list(Setting setting) const { return qobject_cast<QComboBox*>(field(setting)); }
QLineEdit* NetworkSettingsPanel::line(Setting setting) const { return qobject_cast<QLineEdit*>(field(setting)); }

void NetworkSettingsPanel::refresh() {
  const NetworkEditor& editor = m_session.editor();
  for (const SettingField& field : settingFields()) {
    const std::string& text = editor.setting(field.setting);
    if (QComboBox* box = list(field.setting)) {
      int index = -1;
      if (field.setting == Setting::Category) {
        // Only a single digit from 0 to 3 maps to an entry. Empty text or "12" leaves -1, which
        // makes the combo show no entry.
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') index = text[0] - '0';
      } else {
        for (std::size_t k = 0; k < kMethodKeys.size(); ++k) {
          // A key not in kMethodKeys leaves -1, so the combo shows nothing.
          if (text == kMethodKeys[k]) index = static_cast<int>(k);
        }
      }
      box->setCurrentIndex(index);
    } else if (QLineEdit* edit = line(field.setting)) {
      const QString shown = QString::fromStdString(editor.shownSetting(field.setting));
      // The text is set only when it differs, so an unchanged field keeps its cursor and its own
      // undo history.
      if (edit->text() != shown) edit->setText(shown);
      const QString placeholder = QString::fromStdString(editor.settingPlaceholder(field.setting));
      if (edit->placeholderText() != placeholder) edit->setPlaceholderText(placeholder);
    }
    QLabel* label = caption(field.setting);
    const QString captionText = QString::fromStdString(editor.settingCaption(field.setting));
    if (label->text() != captionText) {
      label->setText(captionText);
      // The accessible name follows the caption when the caption changes, e.g. with the category's
      // unit.
      this->field(field.setting)->setAccessibleName(captionText);
    }
    QWidget* widget = this->field(field.setting);
    const auto hint = editor.settingHint(field.setting);
    // A refusal message takes the tooltip; without one, the setting's note is shown instead.
    widget->setToolTip(QString::fromStdString(hint ? *hint : editor.settingNote(field.setting)));
    QPalette palette = widget->palette();
    // The panel's own Base colour is used, not the field's, so a field whose refusal is gone loses
    // the red ground.
    palette.setColor(QPalette::Base, hint ? toQColor(kRefusedCellGround) : QWidget::palette().color(QPalette::Base));
    widget->setPalette(palette);
  }
}

}  // namespace gaspipe::netedit
