// SPDX-License-Identifier: GPL-3.0-or-later
// hold_lock FILE SECONDS: takes a write lock on FILE the way apt takes its
// locks, says "held" once it has it, and lets go after SECONDS.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: hold_lock FILE SECONDS\n", stderr);
    return 2;
  }
  const int file = open(argv[1], O_RDWR | O_CREAT, 0640);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (file < 0 || fcntl(file, F_SETLK, &lock) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  sleep(static_cast<unsigned>(std::atoi(argv[2])));
  return 0;
}
