// How the desktop process gives memory back. The pictures of a match (cards,
// faces, full-screen backgrounds) are large blocks made and dropped in
// turns; glibc's allocator, left to itself, raises the size it maps on its
// own after each such block is freed, and then keeps the next ones in its
// heap, where the holes they leave are never returned: the process grew from
// match to match though what it held did not.
#pragma once

// Large blocks are mapped on their own and unmapped when freed.
void DevuelveBloquesGrandes();
