# Sourced by the scripts that build or run tests: $jobs, the parallel jobs,
# from TRELIX_JOBS (default the number of CPUs). Every compiler and every
# test program needs memory: a smaller number keeps a machine usable.
jobs=${TRELIX_JOBS:-$(nproc 2>/dev/null || echo 4)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "TRELIX_JOBS must be a number of jobs (1 or more), not '$jobs'" >&2
  exit 2
fi
