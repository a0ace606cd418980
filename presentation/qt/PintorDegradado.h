// Draws a gradient that the core describes, one row of pixels at a time.
#pragma once

#include <QImage>

#include "presentation/Degradados.h"

QImage PintaDegradado(const Degradado& degradado, QSize tamano, int altoPantalla);
