// Opening a file by name without ever waiting on what the name holds.
#pragma once

#include <string>

namespace korvand {

// Opens `nom` with the open(2) flags `mode` only when it is a regular file
// or a link to one: a FIFO, a device, a directory or a socket under that name
// is never opened, so nothing can block or print a warning. The type is
// checked before the open, and again on what the open gave (which does not
// wait): a name changed in between is refused too. With O_CREAT in `mode`, a
// missing file is created as a new regular file under that very name, never
// through a link (a dangling link counts as there, and fails); without it, a
// missing file is an error.
//
// Returns the descriptor (closed on exec), or -1 with errno set by the call
// that failed, or with errno 0 when something other than a regular file is
// there.
int ouvreFichierRegulier(const char* nom, int mode);

// Why `nom`, in the folder open as `dossier` (AT_FDCWD: the current one), is
// not a regular file, from stat(2) on it with links followed: "not a regular
// file (a folder)" (a FIFO, a device, a socket), "a loop of links", "a link
// that leads nowhere", or the system's message when the name cannot be
// looked at; empty for a regular file.
std::string raisonNonReguliere(int dossier, const char* nom);

} // namespace korvand
