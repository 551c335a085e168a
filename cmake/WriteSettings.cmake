# Writes the build's settings.ini: the defaults, with the publisher key of this build tree.
file(READ ${KEY_FILE} key)
string(STRIP "${key}" key)
file(WRITE ${OUT} "# Made by the build. Keys and defaults: docs/services.md\npublisher_key = ${key}\n")
