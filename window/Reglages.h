// The settings file "Ini.dat" in the program's folder: fixed records of 128
// bytes of which only byte 0, the language code, is ever read or written.
#pragma once

#include <QString>

#include <cstdint>

namespace korvand {

inline constexpr const char* NomFichierReglages = "Ini.dat";

// Only a regular file, or a link to one, is read or written: anything else
// under that name (a FIFO, a device, a directory, a socket) counts as no
// saved language and is never opened. A missing file is made only as a new
// file in the folder, never through a link: a dangling link stays as it is,
// and the language is then not remembered.

// Reads byte 0. A missing file is created empty (or stays missing when the
// folder cannot be written); a missing, empty or unreadable file gives 0.
std::uint8_t litLangue(const QString& dossier);

// Writes byte 0 and keeps the rest of the file; creates the file when it is
// missing. Returns false when the file cannot be written (the caller goes
// on), with `raison`, when given, set to the file's path, printed from its
// bytes, and why: "…/Ini.dat: a link that leads nowhere".
bool ecritLangue(const QString& dossier, std::uint8_t langue, QString* raison = nullptr);

// Deletes the picture files " 1.bmp" .. " 9.bmp", "10.bmp" .. "54.bmp" left
// by earlier versions, in the given folder only. Missing files are no error.
void supprimeImagesAnciennes(const QString& dossier);

} // namespace korvand
