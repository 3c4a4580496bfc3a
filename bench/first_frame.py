#!/usr/bin/env python3
# Time from the start of the program to its first frame on a pseudo-terminal: the about box,
# or with a project file the window of its rooms.
#   bench/first_frame.py build/dvor35
#   bench/first_frame.py build/dvor35 PROJECT.json
import os, pty, time, sys, select, statistics, signal
prog = sys.argv[1]
args = sys.argv[2:]
marker = b'Mistnosti projektu' if args else b'Verze 3.5c'

times = []
for i in range(30):
    t0 = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ['TERM'] = 'xterm-256color'
        os.execv(prog, [prog] + args)
    import fcntl, termios, struct
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack('HHHH', 25, 80, 0, 0))
    buf = b''
    while True:
        r, _, _ = select.select([fd], [], [], 10)
        if not r: break
        try: chunk = os.read(fd, 65536)
        except OSError: break
        buf += chunk
        if marker in buf:
            times.append(time.perf_counter() - t0)
            break
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    os.close(fd)
print("first frame: min %.1f ms, median %.1f ms, max %.1f ms over %d starts" % (min(times)*1e3, statistics.median(times)*1e3, max(times)*1e3, len(times)))
