# Sourced by ./test and ./play: one compiler cache per user, outside the clone, so that a second clean
# clone on the same machine rebuilds from the cache. Paths are hashed relative to the clone, so two
# clones in different folders share their entries.
WURZEL=${WURZEL:-$(pwd)}
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/feriant/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$WURZEL}"
export CCACHE_NOHASHDIR=1
# Precompiled headers are cached only when ccache may ignore their time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
