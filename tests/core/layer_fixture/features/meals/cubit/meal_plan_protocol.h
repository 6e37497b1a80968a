#pragma once
// Fixture of the layer check: what other features may use of the meals.
