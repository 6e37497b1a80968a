#pragma once
// Fixture of the layer check: a service folder that the others read and that
// reads none of them, no cycle.
