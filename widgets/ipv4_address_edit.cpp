/*
 * Joins four line edits and the dots between them into one address entry. Key presses and context
 * menus of the fields arrive first in eventFilter, which handles moves between fields and pasting
 * itself and leaves the rest to the line edit. Typed text comes back through textEdited to
 * field_edited, which corrects the number and moves the focus on. set_text writes all the fields
 * under filling_, so that listeners hear one changed() instead of one for each field.
 */
#include "widgets/ipv4_address_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <memory>

#include "ops/ipv4_page_rules.h"

namespace qolmax {
namespace {

constexpr int kMaxDigits = 3;
constexpr int kMaxValue = 255;

// The number a part of a dotted text puts into its field, or -1 (blank).
int field_value(const QString& part) {
  // The length is checked before the value, so "300" gives 255 while "0300" gives -1; "007" gives
  // 7.
  if (part.isEmpty() || part.size() > kMaxDigits) return -1;
  // toInt() alone would also accept a sign, as in "+12", so each character must be a plain digit.
  for (QChar c : part) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
  }
  return std::min(part.toInt(), kMaxValue);
}

}  // namespace

CIpv4AddressEdit::CIpv4AddressEdit(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(0);
  // One validator serves all four fields and belongs to the entry. The pattern allows zero digits
  // so that a field may be blank.
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
  for (int i = 0; i < kFields; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setFrame(false);
    edit->setMaxLength(kMaxDigits);
    edit->setValidator(digits);
    edit->setAlignment(Qt::AlignCenter);
    // A dropped text would reach the line edit without passing through paste_into, so a dotted
    // address would not be spread over the fields.
    edit->setAcceptDrops(false);
    edit->setDragEnabled(false);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 4);
    edit->setObjectName(QStringLiteral("field_%1").arg(i));
    // Tab enters the entry at its first field and leaves it from there, as
    // one control; the other fields are reached by typing or clicking.
    if (i > 0) edit->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(this);
    // setText() does not emit textEdited, so neither set_text nor the correction to 255 runs
    // field_edited again.
    connect(edit, &QLineEdit::textEdited, this, [this, i] { field_edited(i); });
    // textChanged also fires for setText(), which is why the filling_ test is needed here.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!filling_) emit changed();
    });
    fields_[static_cast<std::size_t>(i)] = edit;
    row->addWidget(edit);
    if (i + 1 < kFields) {
      auto* dot = new QLabel(QStringLiteral("."), this);
      dot->setBackgroundRole(QPalette::Base);
      row->addWidget(dot);
    }
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Giving the focus to the entry as a whole puts it in the first field.
  setFocusProxy(fields_[0]);
  setFocusPolicy(Qt::StrongFocus);
}

int CIpv4AddressEdit::filled_fields() const {
  int filled = 0;
  for (const QLineEdit* edit : fields_) {
    if (!edit->text().isEmpty()) ++filled;
  }
  return filled;
}

std::uint32_t CIpv4AddressEdit::address() const {
  std::uint32_t value = 0;
  for (const QLineEdit* edit : fields_) {
    value = (value << 8) | static_cast<std::uint32_t>(std::max(0, field_value(edit->text())));
  }
  return value;
}

QString CIpv4AddressEdit::text() const {
  // Without this an entry with nothing in it would read as "...".
  if (filled_fields() == 0) return {};
  QStringList parts;
  for (const QLineEdit* edit : fields_) parts << edit->text();
  return parts.join(QLatin1Char('.'));
}

void CIpv4AddressEdit::set_text(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('.'));
  // Taken before the fields are written, to tell at the end whether anything changed; setting the
  // same address again emits nothing.
  const QString before = this->text();
  filling_ = true;
  for (int i = 0; i < kFields; ++i) {
    // Missing parts count as blank: "10.0.300" fills 10, 0 and 255 and empties the fourth field.
    const int value = i < parts.size() ? field_value(parts[i]) : -1;
    fields_[static_cast<std::size_t>(i)]->setText(value < 0 ? QString() : QString::number(value));
  }
  filling_ = false;
  if (this->text() != before) emit changed();
}

// An empty text splits into one empty part, so every field becomes blank, and changed() follows
// only if one was filled.
void CIpv4AddressEdit::clear() { set_text(QString()); }

int CIpv4AddressEdit::index_of(QObject* watched) const {
  for (int i = 0; i < kFields; ++i) {
    if (fields_[static_cast<std::size_t>(i)] == watched) return i;
  }
  return -1;
}

bool CIpv4AddressEdit::eventFilter(QObject* watched, QEvent* event) {
  const int index = index_of(watched);
  // Events of objects other than the four fields take the base class's path.
  if (index < 0) return QFrame::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) return handle_key(index, static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::ContextMenu) {
    // The field's own menu, with Paste going through the dotted-address
    // paste so that it behaves as Ctrl+V does.
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    // createStandardContextMenu() hands the menu to the caller, so it is deleted here once exec()
    // has returned.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String("edit-paste")) {
        // The line edit's own paste has to be cut off first, or one click would paste twice.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, index] { paste_into(index, QGuiApplication::clipboard()->text()); });
      }
    }
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Reports the event as handled, so the line edit does not open a second menu.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// Returns true when the key is used up here; false lets the line edit process it as usual.
bool CIpv4AddressEdit::handle_key(int index, QKeyEvent* key) {
  QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
  if (key->matches(QKeySequence::Paste)) {
    paste_into(index, QGuiApplication::clipboard()->text());
    return true;
  }
  if (key->text() == QLatin1String(".")) {
    // In a blank field the dot is the one that ended the field before (after
    // its third digit the entry moved on by itself), so it stays put.
    if (!edit->text().isEmpty() && index + 1 < kFields) focus_field(index + 1, false);
    return true;
  }
  // With text selected neither end counts as reached, so Backspace deletes the selection and the
  // arrows first act within the field.
  const bool at_start = edit->cursorPosition() == 0 && !edit->hasSelectedText();
  const bool at_end = edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText();
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
      // Backspace at the start of a field only moves to the end of the previous one; the next
      // press deletes a digit there.
      if (at_start && index > 0) {
        focus_field(index - 1, true);
        return true;
      }
      break;
    case Qt::Key_Right:
      if (at_end && index + 1 < kFields) {
        focus_field(index + 1, false);
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

void CIpv4AddressEdit::paste_into(int index, const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.contains(QLatin1Char('.'))) {
    // Only a text that a four-field entry can hold replaces the fields.
    if (!ops::parse_address_entry(trimmed.toStdString())) return;
    // Reached only after the whole text has parsed, because set_text would blank the parts it
    // cannot read and lose the old address.
    set_text(trimmed);
    focus_field(kFields - 1, true);
    return;
  }
  QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
  const QString before = edit->text();
  // insert() replaces a selection and obeys the validator and the length limit, so a refused text
  // leaves the field as it was and the focus stays.
  edit->insert(trimmed);
  if (edit->text() != before) field_edited(index);
}

void CIpv4AddressEdit::field_edited(int index) {
  QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
  const int value = field_value(edit->text());
  // A number above 255 becomes 255, as the field cannot hold more.
  if (value == kMaxValue && edit->text().toInt() > kMaxValue) edit->setText(QString::number(kMaxValue));
  // Measured after the correction, so typing 999 leaves 255 and moves on. A third digit typed in
  // the middle, such as the 2 in 123, leaves the cursor at 2 and the focus in place.
  const bool full = edit->text().size() == kMaxDigits && edit->cursorPosition() == kMaxDigits;
  if (full && index + 1 < kFields) focus_field(index + 1, false);
}

void CIpv4AddressEdit::focus_field(int index, bool at_end) {
  QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
  edit->setFocus(Qt::OtherFocusReason);
  if (at_end) {
    edit->deselect();
    edit->end(false);
  } else {
    // Selecting the content on the way forward lets the next typed digit replace the old number.
    edit->selectAll();
  }
}

}  // namespace qolmax
