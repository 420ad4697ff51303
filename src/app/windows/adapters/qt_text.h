#pragma once
// Texts between the library (UTF-8 std::string) and the toolkit (QString), and the grid copy.
#include <QString>
#include <string>

class QTableWidget;

namespace dorvant {

class TTextTable;

inline QString ToQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Writes every cell of the table into the grid (the grid keeps its own size); cells the table lacks become empty.
void CopyTableToGrid(const TTextTable& table, QTableWidget& grid);

}  // namespace dorvant
