# SPDX-License-Identifier: GPL-3.0-or-later

"""The full font set of a usual desktop, unpacked where nothing else looks.

usage: fontsets.py DIR     (prepares DIR and prints the FONTCONFIG_FILE to use)

Fetches Debian's fonts-noto-core and fonts-noto-cjk with `apt-get download` (as root
or not), unpacks them with `dpkg-deb -x` under DIR, and writes DIR/fonts.conf: the
system's own fontconfig setup, plus the unpacked fonts and the packages' own
fontconfig rules, with the caches kept under DIR too. Only a program started with
FONTCONFIG_FILE=DIR/fonts.conf sees these fonts; the tests and everything else go
on seeing the system's. The font caches are built once here, as a package install
would, so that no measured start-up pays for them.
"""
import glob
import os
import subprocess
import sys

PACKAGES = ("fonts-noto-core", "fonts-noto-cjk")

CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{cache}</cachedir>
  <include>/etc/fonts/fonts.conf</include>
  <dir>{root}/usr/share/fonts</dir>
{rules}</fontconfig>
"""


def prepare_noto(directory):
    directory = os.path.abspath(directory)
    config = os.path.join(directory, "fonts.conf")
    debs = os.path.join(directory, "debs")
    root = os.path.join(directory, "root")
    if not os.path.exists(config):
        os.makedirs(debs, exist_ok=True)
        if not all(glob.glob(os.path.join(debs, f"{p}_*.deb")) for p in PACKAGES):
            # As root apt warns that it cannot drop to its sandbox user here; harmless.
            fetched = subprocess.run(["apt-get", "download", *PACKAGES], cwd=debs,
                                     capture_output=True, text=True)
            if fetched.returncode != 0:
                sys.exit(f"fontsets.py: apt-get download failed:\n{fetched.stderr}")
        for deb in sorted(glob.glob(os.path.join(debs, "*.deb"))):
            subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        # The rules the packages enable when installed, in their own order.
        enabled = sorted(glob.glob(os.path.join(root, "etc/fonts/conf.d/*.conf")))
        rules = "".join(
            '  <include ignore_missing="yes">{}</include>\n'.format(
                os.path.join(root, os.readlink(link).lstrip("/")) if os.path.islink(link)
                else link)
            for link in enabled)
        with open(config + ".tmp", "w") as out:
            out.write(CONFIG.format(cache=os.path.join(directory, "cache"), root=root,
                                    rules=rules))
        subprocess.run(["fc-cache"], env=dict(os.environ, FONTCONFIG_FILE=config + ".tmp"),
                       check=True)
        os.replace(config + ".tmp", config)
    packages = {}
    for deb in sorted(glob.glob(os.path.join(debs, "*.deb"))):
        fields = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Version"], check=True,
                                capture_output=True, text=True).stdout
        values = dict(line.split(": ", 1) for line in fields.splitlines())
        packages[values["Package"]] = values["Version"]
    return {"config": config, "packages": packages}


if __name__ == "__main__":
    print(prepare_noto(sys.argv[1])["config"])
