# Sourced by scripts/bench: calls "$1 label options..." for each scenario.
FULL_SCALE="-starscale 100 -asteroidscale 100 -cometscale 100 -drawmoons"
for_each_scenario() {
    # shellcheck disable=SC2086  # the option lists are split on purpose
    "$1" defaults
    "$1" "full scale" $FULL_SCALE
    "$1" "full scale, all orbits" $FULL_SCALE -drawasteroidorbits -drawcometorbits
}
