#pragma once
// The status strip's clock: face and hands for the time `aika` on a square picture.
#include <QImage>

void PiirraKello(QImage &kello, double aika);
