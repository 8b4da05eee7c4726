#pragma once

#include <QByteArray>
#include <QList>

// Folders and files by their bytes, through handles: names that are no text, and paths longer
// than the system takes whole (4,096 bytes or more), are reached too.
namespace ByteFolders {

// Opens the folder the path leads to from the open folder at, a part at a time; -1 otherwise.
int open(int at, const QByteArray &path);
// Makes the folders of the path in the open folder at, a part at a time (0755).
bool make(int at, const QByteArray &path);
// The names in the open folder, sorted, without "." and "..".
QList<QByteArray> entries(int folder);
// Removes the entry of the open folder at, with everything in it; a link goes, its target stays.
void removeTree(int at, const QByteArray &name);

} // namespace ByteFolders
