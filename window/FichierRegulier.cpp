#include "window/FichierRegulier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvand {

namespace {
constexpr int Toujours = O_NONBLOCK | O_CLOEXEC;
}

int ouvreFichierRegulier(const char* nom, int mode) {
    struct stat avant {};
    bool manquant = false;
    if (::stat(nom, &avant) == 0) {
        if (!S_ISREG(avant.st_mode)) {
            errno = 0;
            return -1;
        }
    } else if (errno != ENOENT || !(mode & O_CREAT)) {
        return -1;
    } else {
        manquant = true;
    }
    // A missing file is made as a new file under this very name, never
    // through a link (a dangling one would have its target made wherever it
    // points); a file that is there is opened as it is, never made again.
    const int existant = (mode & ~O_CREAT) | Toujours;
    int fd = manquant ? ::open(nom, mode | O_EXCL | O_NOFOLLOW | Toujours, 0666) : ::open(nom, existant);
    if (fd < 0 && manquant && errno == EEXIST) fd = ::open(nom, existant); // made meanwhile
    if (fd < 0) return -1;
    struct stat ouvert {};
    if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
        ::close(fd);
        errno = 0;
        return -1;
    }
    return fd;
}

std::string raisonNonReguliere(int dossier, const char* nom) {
    struct stat etat {};
    if (::fstatat(dossier, nom, &etat, 0) != 0) {
        const int erreur = errno;
        struct stat lien {};
        if (erreur == ELOOP) return "a loop of links";
        if (erreur == ENOENT && ::fstatat(dossier, nom, &lien, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(lien.st_mode))
            return "a link that leads nowhere";
        return std::strerror(erreur);
    }
    if (S_ISREG(etat.st_mode)) return {};
    if (S_ISDIR(etat.st_mode)) return "not a regular file (a folder)";
    if (S_ISFIFO(etat.st_mode)) return "not a regular file (a FIFO)";
    if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode)) return "not a regular file (a device)";
    if (S_ISSOCK(etat.st_mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

} // namespace korvand
