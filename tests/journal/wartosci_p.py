#!/usr/bin/env python3
# Reference p-values for tst_statystyka, computed in exact rational arithmetic
# (Python integers and fractions), independently of the program's code:
#   P(X = x) = c_x / 24^N,  sum_x c_x z^x = prod_i (k_i z + 24 - k_i).
# With two groups of equal k (the large journals) a tail is the exact sum
#   P(X <= x) = sum_a P(A = a) P(B <= x - a).
# Prints one line per case: name, the groups, x, p = min(1, 2 min(lower, upper)).
from fractions import Fraction
from math import comb


def wielomian(grupy):
    c = [1]
    for k, n in grupy.items():
        g = [comb(n, j) * k**j * (24 - k) ** (n - j) for j in range(n + 1)]
        w = [0] * (len(c) + len(g) - 1)
        for i, a in enumerate(c):
            if a:
                for j, b in enumerate(g):
                    w[i + j] += a * b
        c = w
    return c


def p_dokladne(grupy, x):
    c = wielomian(grupy)
    mianownik = 24 ** sum(grupy.values())
    dolny = Fraction(sum(c[: x + 1]), mianownik)
    gorny = Fraction(sum(c[x:]), mianownik)
    return min(Fraction(1), 2 * min(dolny, gorny))


def p_dwie_grupy(k1, n1, k2, n2, x):
    a = [comb(n1, j) * k1**j * (24 - k1) ** (n1 - j) for j in range(n1 + 1)]
    b = [comb(n2, j) * k2**j * (24 - k2) ** (n2 - j) for j in range(n2 + 1)]
    bd = [0] * (n2 + 1)  # B <= t
    s = 0
    for t in range(n2 + 1):
        s += b[t]
        bd[t] = s
    total_b = s
    mianownik = 24 ** (n1 + n2)
    dolny = sum(a[i] * bd[min(x - i, n2)] for i in range(min(x, n1) + 1))
    # X >= x  <=>  B >= x - a
    gorny = sum(a[i] * (total_b - (bd[x - i - 1] if x - i - 1 >= 0 else 0))
                for i in range(n1 + 1) if x - i <= n2)
    return min(Fraction(1), 2 * min(Fraction(dolny, mianownik), Fraction(gorny, mianownik)))


def p_polowy(m, r):
    d = sum(comb(m, j) for j in range(r + 1))
    g = sum(comb(m, j) for j in range(r, m + 1))
    return min(Fraction(1), 2 * Fraction(min(d, g), 2**m))


przypadki = [
    ("1,3,5 cards, x=3", {1: 1, 3: 1, 5: 1}, 3),
    ("1,3,5 cards, x=2", {1: 1, 3: 1, 5: 1}, 2),
    ("161 x 1 card, x=0", {1: 161}, 0),
    ("162 x 1 card, x=0", {1: 162}, 0),
    ("14 x 15 cards, x=14", {15: 14}, 14),
    ("15 x 15 cards, x=15", {15: 15}, 15),
]
mieszane = {1: 40, 3: 30, 5: 25, 7: 20, 9: 15, 11: 10, 13: 5, 15: 5}
for x in (14, 18, 31, 35, 47, 48, 67):
    przypadki.append((f"mixed 150, x={x}", mieszane, x))
for nazwa, g, x in przypadki:
    print(nazwa, g, x, repr(float(p_dokladne(g, x))))
for x in (2000, 2200, 2350, 2360, 2500, 2640, 2650, 2900):
    print("5000 x 1 + 5000 x 11, x=%d" % x, repr(float(p_dwie_grupy(1, 5000, 11, 5000, x))))
print("10000 x 1, x=0", repr(float(2 * Fraction(23, 24) ** 10000)))
for m, r in ((10, 0), (20, 15), (20, 5), (21, 10), (1000, 531), (1000, 540)):
    print("half", m, r, repr(float(p_polowy(m, r))))
