#pragma once

class QPainter;

// The pieces of the skin, each painted in logical pixels onto a painter that may be scaled.
namespace art {

void paintBodyFace(QPainter& p);
void paintEdgeLight(QPainter& p);
void paintDisplayWindow(QPainter& p);
void paintSolarPanel(QPainter& p);
void paintEngraving(QPainter& p);
void paintKeypadPlate(QPainter& p);

}  // namespace art
