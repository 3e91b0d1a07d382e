\ decimals, bounds and markers
Minimize
 cost: 2.5 apples + 4 pears + 3
Subject To
 land: apples + pears >= 4
 work: 0.5 apples + 1.5 pears <= 45
 same: apples - 2 pears = 0
 rng: -3 <= apples - pears <= 5
Bounds
 1 <= apples <= 30
 pears >= 0.5
General
 apples
End
