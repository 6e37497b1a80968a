#pragma once
// Fixture of the layer check: an include within the same layer.
