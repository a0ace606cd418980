#include "presentation/qt/MemoriaProceso.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void DevuelveBloquesGrandes()
{
#if defined(__GLIBC__)
    // glibc's own starting thresholds; fixed ones stop them from rising (by
    // now Qt's start may have raised them).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}
