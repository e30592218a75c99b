#include "window/FichierRegulier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvand {

int ouvreFichierRegulier(const char* nom, int mode) {
    struct stat avant {};
    if (::stat(nom, &avant) == 0) {
        if (!S_ISREG(avant.st_mode)) {
            errno = 0;
            return -1;
        }
    } else if (errno != ENOENT || !(mode & O_CREAT)) {
        return -1;
    }
    const int fd = ::open(nom, mode | O_NONBLOCK | O_CLOEXEC, 0666);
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
