#pragma once
// A warning from the language module followed by the details that make it
// concrete (the lines of a table that cannot be used, why a file cannot be
// written), one a line; details come as they are, untranslated. Answered
// by the message-box test hook like every other box.

#include <QStringList>

class QWidget;

namespace qolmax {

void detail_warning_box(QWidget* owner, int text_number, const QStringList& details);

}  // namespace qolmax
