#pragma once
// Puts a whole file where the user chose, changing that file's contents and
// nothing else. Built into the printing module; tests call it directly.
#include <QByteArray>
#include <chrono>
#include <sys/types.h>

namespace platform {

// Makes `bytes` the contents of the file `path` leads to, as the system
// resolves it (its rules for links and pipes in shared folders apply); 0 or
// the system's error.
// - A new file is written beside under a hidden name and renamed into place
//   once whole.
// - An earlier plain file is replaced the same way only where the new file
//   carries all the earlier one had (owner, group, mode, access list and
//   other extended attributes), the earlier file has no other name, and the
//   folder lets the rename happen; the mode is set after the contents, so
//   the set-user and set-group bits stay. Otherwise it is written in place:
//   the file-size limit checked and room reserved first, the earlier
//   contents put back where a write still fails part-way, those bits set
//   again where the writer may set them (its owner).
// - Where another program takes the earlier file away meanwhile, the report
//   goes to the free name no more open than that file: the new file made to
//   carry all it had, or, where it was written in place, a file only the
//   printing user may open.
// - A pipe or a device is written in place.
// - Another program's lease on the file is waited for by trying again the
//   open that does not block, never by one that a pipe put at the name could
//   hold, for at most the system's lease-break time and two seconds more
//   (then EWOULDBLOCK).
// A failure leaves an earlier file as it was and no file of its own. The
// print counts only where `path` leads to the report at its end, a new file
// too: where its folder was moved meanwhile, the print fails (ENOENT) and
// the file it made there is taken away again.
int putFile(const QByteArray& path, const QByteArray& bytes);

// The positioned write that putFile writes plain files with (pwrite unless a
// test set another, to fail part-way); returns the previous one.
using PositionedWrite = ssize_t (*)(int fd, const void* data, size_t size, off_t offset);
PositionedWrite setPositionedWriteForTesting(PositionedWrite write);

// Called with the new file's descriptor after each step of making it beside
// an earlier file (none unless a test sets one, to look at it between the
// steps); returns the previous one.
using MakingStepWatch = void (*)(int made);
MakingStepWatch setMakingStepWatchForTesting(MakingStepWatch watch);

// How long putFile waits for another program's lease to end (zero: the
// system's lease-break time and two seconds more), shorter in a test of a
// holder that never lets go; returns the previous one.
std::chrono::milliseconds setLeaseWaitForTesting(std::chrono::milliseconds wait);

}  // namespace platform
