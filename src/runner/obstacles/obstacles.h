/*
 * Declares the single call that registers the obstacle component types.
 */
#pragma once

#include "engine/scene/application.h"

void RegisterObstacles(engine::Application& application);
