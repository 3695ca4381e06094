# A CTest entry whose tool is not installed: under CI it fails with the reason instead of being left
# out. Called with WERKZEUG (the program) and EINTRAG (the entry's name).
message(FATAL_ERROR "${EINTRAG}: ${WERKZEUG} fehlt auf diesem Rechner; tools/install-deps.sh installiert es")
