#pragma once

namespace engine::easing {

/// An easing maps elapsed time t of a total tMax to a value from `start` moving by `delta`.
using Easing = double (*)(double t, double tMax, double start, double delta);

double linear(double t, double tMax, double start, double delta);
double inQuad(double t, double tMax, double start, double delta);
double outQuad(double t, double tMax, double start, double delta);
double inOutQuad(double t, double tMax, double start, double delta);
double inExpo(double t, double tMax, double start, double delta);
double outExpo(double t, double tMax, double start, double delta);

}  // namespace engine::easing
