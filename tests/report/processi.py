"""The office readers, each run as a child of its own and waited for with a time limit that
names the step that did not finish."""

import os
import signal
import subprocess


def esegui(passo, comando, secondi):
    """Runs `comando` in a process group of its own, given `secondi` to end: a CompletedProcess
    with its output. Past the limit the whole group (LibreOffice starts a child of its own) is
    killed, the status is -9 and stderr begins with the step that did not finish."""
    p = subprocess.Popen(comando, stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, err = p.communicate(timeout=secondi)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, err = p.communicate()
        return subprocess.CompletedProcess(comando, -9, out, f"{passo}: non finito in {secondi} s\n".encode() + err)
    return subprocess.CompletedProcess(comando, p.returncode, out, err)
