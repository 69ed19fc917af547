#pragma once
// libroot: where the jailbreak's files live. On a rootless jailbreak they sit under the
// jailbreak root "/var/jb" rather than in the system's "/". The library is staged in the
// device root at "/var/jb/usr/lib/libroot.dylib"; callers bind its functions at run time by
// name (dlopen + dlsym), so this header only documents them. Paths in and out are device paths.
//
// Every function may be called from any thread; none keeps state beyond the boot UUID.
extern "C" {

// The prefix of the system's own root: "" (the system's files are where their paths say).
const char* libroot_get_root_prefix();
// The prefix of the jailbreak root: "/var/jb".
const char* libroot_get_jbroot_prefix();
// The boot session's UUID, upper case, the same for the life of the process.
const char* libroot_get_boot_uuid();

// `path` as seen under the jailbreak root, written into `resolvedPath` (which holds at least
// 1024 bytes, the device's PATH_MAX) and returned: an absolute path gains the "/var/jb"
// prefix ("/Library/x" -> "/var/jb/Library/x"); a relative path is copied unchanged. No path,
// no buffer, or a result that does not fit gives NULL and leaves the buffer alone.
char* libroot_jbrootpath(const char* path, char* resolvedPath);

// The reverse: a path under the jailbreak root loses its prefix ("/var/jb/Library/x" ->
// "/Library/x", "/var/jb" -> "/"); any other path is copied unchanged. NULL as above.
char* libroot_rootfspath(const char* path, char* resolvedPath);

} // extern "C"
