#pragma once
// Whether a file is a whole binary Qt resource file, before it is handed to
// the resource system. The resource system trusts the offsets inside a file
// it registers, so a module cut short or overwritten would be read past its
// end; such a file counts as missing instead.

#include <QByteArray>
#include <QString>

namespace qolmax {

// Every tree node, name and data block of the file lies inside it.
bool resource_data_is_sound(const QByteArray& data);

// The whole content of a module file; empty when it cannot be read.
QByteArray read_module_file(const QString& path);

}  // namespace qolmax
