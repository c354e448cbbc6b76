# The releases and architectures that package.sh and scripts/package-test.sh
# were asked for: --release bookworm|trixie and --arch amd64|arm64 (each may
# be given more than once), --all for the four; by default this machine's
# release and architecture. Sourced; sets build_arch, releases and arches.

porome_package_usage() {
  echo "usage: $0 [--release bookworm|trixie] [--arch amd64|arm64] [--all]" >&2
  exit 2
}

porome_package_targets() {
  build_arch=$(dpkg --print-architecture)
  releases=()
  arches=()
  while [ $# -gt 0 ]; do
    case $1 in
      --release) [ $# -ge 2 ] || porome_package_usage; releases+=("$2"); shift 2 ;;
      --arch) [ $# -ge 2 ] || porome_package_usage; arches+=("$2"); shift 2 ;;
      --all) releases=(bookworm trixie); arches=(amd64 arm64); shift ;;
      *) porome_package_usage ;;
    esac
  done
  [ ${#releases[@]} -gt 0 ] || releases=("$(. /etc/os-release && echo "${VERSION_CODENAME:-}")")
  [ ${#arches[@]} -gt 0 ] || arches=("$build_arch")
}
