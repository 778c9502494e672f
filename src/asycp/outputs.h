// The files a run writes.  Each goes to a temporary file beside its target
// and is renamed into place when the run succeeds, so that a failed or
// interrupted run leaves the old file as it was and no half-written one.
// A target that exists and is not a regular file (a device, a pipe) is
// written in place and never removed; a symbolic link is kept, and the file
// it names is replaced.
#pragma once
#include <cstdio>

namespace asycp {

// Opens the output for a write mode ("w", "wb", with any commit letter);
// null with errno set when it cannot be made.  An existing regular file
// without write permission is refused (EACCES) even for the superuser,
// since renaming would replace it.  `role` names the kind of file in
// messages ("object", "dependency", ...).  An output that is an input of
// the run or another of its outputs ends the run with status 1 and a
// message; only a later output of the same role to the same place (the
// debug object of each source) replaces an earlier one.
FILE *out_open(const char *target, const char *mode, const char *role);
// Makes standard output the output named target (the listing).  A listing
// is kept after a run with errors in the input: it shows them.
bool out_reopen_stdout(const char *target);
// Records a file the run reads (`role` "source" or "include"); ends the run
// like out_open when it is one of the outputs.
void out_note_input(const char *name, const char *role);
// Closes a stream that out_open gave; a write or close failure fails the
// run (the caller reports it).  Gives 0 or EOF like fclose.
int out_close(FILE *stream);
// At the end of the run: renames every output into place (success), or
// removes the temporaries (failure; a non-empty listing is still kept).
// A listing that received nothing is not kept.
// Gives false when an output could not be written or renamed.
bool out_finish(bool success);

} // namespace asycp
