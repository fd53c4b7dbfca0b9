#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Small files (saved games, the sound library) are replaced whole: the new content goes to a
// temporary file in the same directory, is written unbuffered and synced, and only then moved
// over the old file. When any byte fails to reach the disk (a full disk, a quota, an I/O error)
// the temporary file is removed and the old file stays as it was.

// Replaces the file at path with data; false with the reason in *error (if given) on failure.
bool write_file_atomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes data, the same way, to a new file in dir that replaces no other file: the first of
// names(0), names(1), ... that nobody holds (names() returns "" when there is no further name).
// The name is taken with exclusive creation, so that two writers, even two processes, never
// take the same one. names is called only once the data is on disk, right before each try.
// Returns the name taken, or "" with the reason in *error.
QString write_new_file_atomically(const QString& dir, const std::function<QString(int)>& names,
                                  const QByteArray& data, QString* error = nullptr);

// Renames the file at path, in its directory, to the first of names(0), names(1), ... that no
// file holds, not even a link to nowhere, so nothing is replaced or written through a link
// (names() returns "" when there is no further name). Returns the name taken, or "" with the
// reason in *error.
QString rename_to_new_name(const QString& path, const std::function<QString(int)>& names, QString* error = nullptr);

// Whether a file name is one that write_file_atomically gives its temporary files. No user or
// other program picks such a name, so a leftover can be removed without asking.
bool is_interrupted_write(const QString& file_name);

// Removes the temporary files that writes killed midway left in dir; returns how many.
int remove_interrupted_writes(const QString& dir);

// File names exactly as the file system holds them. On Unix a name is any bytes; bytes that are
// not UTF-8 are kept as the code units U+DC80..U+DCFF (a lone surrogate, never in a real name),
// so that every name survives the round trip and a file can be opened, replaced and removed
// by the name it was listed with. Valid UTF-8 names decode to their plain text.
QString decode_file_name(const QByteArray& native);
QByteArray encode_file_name(const QString& name);

// Removes the file at path (named as decode_file_name gives it); false when it is not removed.
bool remove_file(const QString& path);
