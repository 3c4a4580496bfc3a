
         VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548              Ver. 3.5c

         Akce:Administrativni budova Praha
         Zakazkove cislo:Z-2024/17         mistnost: Kancelar 204
         _________________________________________________________________ 
         VYSLEDKY PRO CELOU MISTNOST
         _________________________________________________________________ 
         Listopad      (znecisteni atmosfery=3.0)

         ZADANE HODNOTY:
         _______________
         Vnitrni teplota vzduchu 26.0øC
         Provozni doba od    9   do   11 hod
         Korekce na cistotu atmosfery 0.85
         Nadmorska vyska  250 m n.m.
         Akumulace:
         Max. prekroc. ti    2øC, hmotnost obklop. konstrukci je    500 kg

         ZAPOCITANE FASADY:
         __________________
         Cislo vypoctu  Nazev fasady                     Orientace   Sklon
         _________________________________________________________________
             1          Fasada s nazvem presne 30 znak        0ø       90ø
             2          Fasada 2                              8ø       60ø
             3          Fasada 3                             15ø       90ø
             4          Fasada 4                             23ø       60ø
             5          Fasada 5                             30ø       90ø
             6          Fasada 6                             38ø       60ø
             7          Fasada 7                             45ø       90ø
             8          Fasada 8                             53ø       60ø
             9          Fasada 9                             60ø       90ø
            10          Vnitrni stena 10                      -         - 
            11          Fasada 11                            75ø       90ø
            12          Fasada 12                            83ø       60ø
            13          Fasada 13                            90ø       90ø
            14          Fasada 14                            98ø       60ø
            15          Fasada 15                           105ø       90ø
            16          Fasada 16                           113ø       60ø
            17          Fasada 17                           120ø       90ø
            18          Fasada 18                           128ø       60ø
            19          Fasada 19                           135ø       90ø
            20          Vnitrni stena 20                      -         - 
            21          Fasada 21                           150ø       90ø
            22          Fasada 22                           158ø       60ø
            23          Fasada 23                           165ø       90ø
            24          Fasada 24                           173ø       60ø
            25          Fasada 25                           180ø       90ø
            26          Fasada 26                           188ø       60ø
            27          Fasada 27                           195ø       90ø
            28          Fasada 28                           203ø       60ø
            29          Fasada 29                           210ø       90ø
            30          Vnitrni stena 30                      -         - 
            31          Fasada 31                           225ø       90ø
            32          Fasada 32                           233ø       60ø
            33          Fasada 33                           240ø       90ø
            34          Fasada 34                           248ø       60ø
            35          Fasada 35                           255ø       90ø
            36          Fasada 36                           263ø       60ø
            37          Fasada 37                           270ø       90ø
            38          Fasada 38                           278ø       60ø
            39          Fasada 39                           285ø       90ø
            40          Vnitrni stena 40                      -         - 
            41          Fasada 41                           300ø       90ø
            42          Fasada 42                           308ø       60ø
            43          Fasada 43                           315ø       90ø
            44          Fasada 44                           323ø       60ø
            45          Fasada 45                           330ø       90ø
            46          Fasada 46                           338ø       60ø
            47          Fasada 47                           345ø       90ø
            48          Fasada 48                           353ø       60ø
            49          Fasada 49                           360ø       90ø
            50          Vnitrni stena 50                      -         - 

         VNITRNI ZATEZE:
         _______________
         Zadne osoby
         Zadna zatez osvetlenim
         Zadna technologicka zatez
         Zadna jina vnitrni zatez
         _________________________________________________________________ 

                                                                  list c.2
         Akce:Administrativni budova Praha
         Zakazkove cislo:Z-2024/17         mistnost: Kancelar 204
         _________________________________________________________________ 
         VYSLEDKY PRO CELOU MISTNOST
         _________________________________________________________________ 
         ZADANE HODNOTY jsou na predchozim listu

         hodina    Qor [W]     Qok [W]    Qsk [W]   Qvnitr[W]    Qcelk [W]
         _________________________________________________________________
           9         455           7          -8           0          454
          10         505          10           3           0          518
          11         556          13          13           0          581

         celk. max. zatez je     581 W, snizeni vlivem akumulace je    25 W
         cel. max. zatez pro dimenzovani je    1500 W  v 10 hod
