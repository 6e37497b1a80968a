#!/usr/bin/env python3
"""Starts and stops the cloud test peers: the authentication emulator (from
the firebase-tools package scripts/setup installs outside the tree), the
document database emulator of the machine image (its JVM started directly,
with cloud/firestore.rules) and, with --fakes, the loopback fakes of the
services that have no emulator.

  emulators.py start --state DIR [--fakes PATH/TO/fake-cloud-server]
  emulators.py stop --state DIR

`start` picks free loopback ports, writes DIR/firebase.json, starts the
emulator in DIR, waits for it to say it is ready and writes
DIR/emulators.json ({"host", "port", "firestore_port", "pid", "processes":
[...]}); with
--fakes also DIR/app-config.json, a "cloud_projects" block pointing every
endpoint at the emulator or the fakes. `stop` ends each recorded process,
after checking that its command line is the one started, and checks that
its port is closed. `start` first stops what an earlier start left behind.
"""

import argparse
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import time
import urllib.request

PROJECT = "demo-korvella"
READY_TIMEOUT_S = 180
DEFAULT_TOOLS = os.path.join(os.path.expanduser("~"), ".cache", "korvella", "firebase-tools")
DEFAULT_FIRESTORE_JAR = "/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar"
RULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cloud", "firestore.rules")


def firestore_jar():
    return os.environ.get("KORVELLA_FIRESTORE_EMULATOR_JAR", DEFAULT_FIRESTORE_JAR)


def firestore_ready(port):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/", timeout=2) as answer:
            return answer.read().strip() == b"Ok"
    except OSError:
        return False


def tools_dir():
    return os.environ.get("KORVELLA_FIREBASE_TOOLS", DEFAULT_TOOLS)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def port_open(port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.settimeout(0.5)
        return s.connect_ex(("127.0.0.1", port)) == 0


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return [p.decode(errors="replace") for p in f.read().split(b"\0") if p]
    except OSError:
        return None


def alive(pid):
    cmd = command_line(pid)
    if cmd is None:
        return False
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[-1].split()[0] != "Z"
    except OSError:
        return False


def end_process(record):
    """Ends the recorded process when its command line is still the recorded one."""
    pid = record["pid"]
    cmd = command_line(pid)
    if cmd is None or cmd != record["command"]:
        return
    os.kill(pid, signal.SIGTERM)
    for _ in range(100):
        if not alive(pid):
            break
        time.sleep(0.1)
    else:
        os.kill(pid, signal.SIGKILL)
        for _ in range(50):
            if not alive(pid):
                break
            time.sleep(0.1)
    for port in record.get("ports", []):
        for _ in range(50):
            if not port_open(port):
                break
            time.sleep(0.1)
        else:
            print(f"emulators: port {port} still listens after process {pid} ended", file=sys.stderr)


def stop(state):
    path = os.path.join(state, "emulators.json")
    if not os.path.exists(path):
        return 0
    with open(path) as f:
        recorded = json.load(f)
    failed = False
    for record in recorded.get("processes", []):
        end_process(record)
        if alive(record["pid"]) and command_line(record["pid"]) == record["command"]:
            print(f"emulators: process {record['pid']} did not end", file=sys.stderr)
            failed = True
        for port in record.get("ports", []):
            if port_open(port):
                failed = True
    os.remove(path)
    return 1 if failed else 0


def log_tail(path, lines=30):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    except OSError:
        return "(no log)"


def fail(message, log=None):
    print(f"emulators: {message}", file=sys.stderr)
    if log:
        print(f"emulators: the emulator's log ({log}):\n{log_tail(log)}", file=sys.stderr)
    return 1


def start(state, fakes):
    os.makedirs(state, exist_ok=True)
    stop(state)
    if shutil.which("java") is None:
        return fail("java is missing: run scripts/setup (it installs openjdk-17-jre-headless)")
    node = shutil.which("node")
    if node is None:
        return fail("node is missing: run scripts/setup (it installs nodejs)")
    firebase = os.path.join(tools_dir(), "node_modules", ".bin", "firebase")
    if not os.path.exists(firebase):
        return fail(f"firebase-tools is missing from {tools_dir()}: run scripts/setup")
    jar = firestore_jar()
    if not os.path.exists(jar):
        return fail(f"the document database emulator is missing ({jar}): the machine image's package "
                    "google-cloud-cli-firestore-emulator provides it")

    auth, hub, logging = free_port(), free_port(), free_port()
    with open(os.path.join(state, "firebase.json"), "w") as f:
        json.dump({"emulators": {"auth": {"host": "127.0.0.1", "port": auth},
                                 "hub": {"host": "127.0.0.1", "port": hub},
                                 "logging": {"host": "127.0.0.1", "port": logging},
                                 "ui": {"enabled": False}}}, f, indent=2)
    log = os.path.join(state, "emulator.log")
    env = dict(os.environ)
    # The emulator keeps its own settings out of the user's home.
    env["HOME"] = state
    env["XDG_CONFIG_HOME"] = os.path.join(state, "config")
    env["FIREBASE_CLI_DISABLE_UPDATE_CHECK"] = "true"
    command = [node, firebase, "emulators:start", "--only", "auth", "--project", PROJECT]
    with open(log, "w") as out:
        process = subprocess.Popen(command, cwd=state, env=env, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
    processes = [{"pid": process.pid, "command": command_line(process.pid) or command,
                  "ports": [auth, hub, logging]}]
    # The JVM itself, never a wrapper script: ending a wrapper by its pid
    # would leave the emulator running.
    firestore = free_port()
    firestore_log = os.path.join(state, "firestore.log")
    firestore_command = [shutil.which("java"), "-Duser.language=en", "-cp", jar,
                         "com.google.cloud.datastore.emulator.firestore.CloudFirestore", "start",
                         "--host=127.0.0.1", f"--port={firestore}", f"--rules={os.path.abspath(RULES)}"]
    with open(firestore_log, "w") as out:
        firestore_process = subprocess.Popen(firestore_command, cwd=state, env=env, stdout=out,
                                             stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                             start_new_session=True)
    processes.append({"pid": firestore_process.pid,
                      "command": command_line(firestore_process.pid) or firestore_command, "ports": [firestore]})

    def record(extra=None):
        data = {"host": "127.0.0.1", "port": auth, "firestore_port": firestore, "pid": process.pid,
                "project": PROJECT, "processes": processes}
        if extra:
            data.update(extra)
        with open(os.path.join(state, "emulators.json"), "w") as f:
            json.dump(data, f, indent=2)

    record()
    deadline = time.monotonic() + READY_TIMEOUT_S
    ready = False
    while time.monotonic() < deadline:
        if process.poll() is not None:
            stop(state)
            return fail(f"the emulator ended with status {process.returncode}", log)
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{auth}/", timeout=2) as answer:
                body = json.load(answer)
                if body.get("authEmulator", {}).get("ready") is True:
                    ready = True
                    break
        except (OSError, ValueError):
            pass
        time.sleep(0.5)
    if not ready:
        stop(state)
        return fail(f"the emulator did not answer within {READY_TIMEOUT_S} s", log)
    while not firestore_ready(firestore):
        if firestore_process.poll() is not None:
            stop(state)
            return fail(f"the document database emulator ended with status {firestore_process.returncode}",
                        firestore_log)
        if time.monotonic() > deadline:
            stop(state)
            return fail(f"the document database emulator did not answer within {READY_TIMEOUT_S} s", firestore_log)
        time.sleep(0.25)
    # Read again once running: read right after the start, a command line
    # may still be the starter's own.
    for started in processes:
        started["command"] = command_line(started["pid"]) or started["command"]

    extra = {}
    if fakes:
        fakes_log = os.path.join(state, "fakes.log")
        fake_command = [os.path.abspath(fakes)]
        out = open(fakes_log, "w")
        fake = subprocess.Popen(fake_command, cwd=state, stdout=subprocess.PIPE, stderr=out,
                                stdin=subprocess.DEVNULL, start_new_session=True, text=True)
        url = fake.stdout.readline().strip()
        if not url.startswith("http://127.0.0.1:"):
            fake.kill()
            stop(state)
            return fail(f"fake-cloud-server printed no address: {url!r}", fakes_log)
        port = int(url.rsplit(":", 1)[1].split("/")[0])
        processes.append({"pid": fake.pid, "command": command_line(fake.pid) or fake_command, "ports": [port]})
        extra["fakes_url"] = url
        base = f"http://127.0.0.1:{auth}"
        block = {"project_id": PROJECT, "api_key": "emulator-key", "app_id": "1:0:web:0",
                 "database_url": f"{url}/realtime", "storage_bucket": f"{PROJECT}.appspot.com",
                 "google_oauth_client_id": "emulator-client",
                 "endpoints": {"identity": f"{base}/identitytoolkit.googleapis.com",
                               "firestore": f"http://127.0.0.1:{firestore}",
                               "secure_token": f"{base}/securetoken.googleapis.com",
                               "storage": f"{url}/storage", "remote_config": f"{url}/remote-config",
                               "installations": f"{url}/installations",
                               "oauth_authorize": f"{url}/oauth/authorize", "oauth_token": f"{url}/oauth/token"}}
        with open(os.path.join(state, "app-config.json"), "w") as f:
            json.dump({"cloud_projects": {"development": block, "staging": block, "production": block}}, f, indent=2)
    record(extra)
    print(f"emulators: the authentication emulator listens on 127.0.0.1:{auth}, "
          f"the document database emulator on 127.0.0.1:{firestore}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("action", choices=["start", "stop"])
    parser.add_argument("--state", required=True)
    parser.add_argument("--fakes")
    args = parser.parse_args()
    state = os.path.abspath(args.state)
    if args.action == "start":
        return start(state, args.fakes)
    return stop(state)


if __name__ == "__main__":
    sys.exit(main())
