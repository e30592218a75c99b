#include "window/FichierRegulier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

} // namespace korvand
